#pragma once

#include "engine/core/enum.h"

namespace game {

/// How many abilities a gun's roulette holds.
ENGINE_ENUM(AbilityRouletteType, TwoSegment, ThreeSegment, FourSegment, FiveSegment);

}  // namespace game
