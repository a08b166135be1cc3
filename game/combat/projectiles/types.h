/*
 * Declares the one function that registers the projectile components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterProjectileTypes(TypeRegistry& types);

}  // namespace game
