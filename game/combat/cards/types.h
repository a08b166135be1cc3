/*
 * Declares the function that adds the card types to a registry.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterCardTypes(TypeRegistry& types);

}  // namespace game
