/*
 * Declares the one call that registers the level's component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterLevelTypes(TypeRegistry& types);

}  // namespace game
