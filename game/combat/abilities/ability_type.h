#pragma once

#include "engine/core/enum.h"

namespace game {

/// What a gun can carry on its roulette; `Default` is the plain shot. Saves hold both the numbers and the names.
ENGINE_ENUM(AbilityType, Default, Fire, Rocket, Lightning, Ice, Shotgun, Frenzy, Laser, SpreadShot, Piercing, MultiShot,
            Acid, Guided, ThrowingAxe, CoinShot, SawBlade, RicochetArrow, Water, NuclearBomb = 1000);

}  // namespace game
