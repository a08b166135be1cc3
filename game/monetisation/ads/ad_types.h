#pragma once

#include "engine/core/enum.h"

namespace game {

/// How an ad ended.
ENGINE_ENUM(AdStatus, None = 1, Close = 2, Error = 3, Reward = 4);

ENGINE_ENUM(AdType, Interstitial = 1, Rewarded = 2, Banner = 3);

}  // namespace game
