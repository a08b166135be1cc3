/*
 * Declares the one call that registers the ending's types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterEndingTypes(TypeRegistry& types);

}  // namespace game
