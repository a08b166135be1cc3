/*
 * Declares the function that registers the pet types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterPetTypes(TypeRegistry& types);

}  // namespace game
