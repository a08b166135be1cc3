/*
 * Declares the function that registers the level-end types with a registry.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterLevelEndTypes(TypeRegistry& types);

}  // namespace game
