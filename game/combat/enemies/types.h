/*
 * Declares the call that adds the enemy component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterEnemyTypes(TypeRegistry& types);

}  // namespace game
