#pragma once

#include "engine/core/enum.h"

namespace game {

/// What a quest, a chapter or a login day gives.
ENGINE_ENUM(RewardType, None, Money, Charm, Pet, Skin, Weapon, SkipAds, Ability);

}  // namespace game
