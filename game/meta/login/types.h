/*
 * Declares the function that registers the login types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterLoginTypes(TypeRegistry& types);

}  // namespace game
