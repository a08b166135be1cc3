/*
 * Declares the function that registers the armory's component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterArmoryTypes(TypeRegistry& types);

}  // namespace game
