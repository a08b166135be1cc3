#pragma once

#include "engine/core/enum.h"

namespace game {

/// The kind of a shot, as the things that it hits see it.
ENGINE_ENUM(ProjectileType, Bullet, Piercing, Incendiary, Pellet, Explosive, Lightning, Clone, Ice, SpreadShot, Acid,
            SawBlade, ThrowingAxe, Coin, Arrow, Water = 101, Laser = 102, Guided = 666);

}  // namespace game
