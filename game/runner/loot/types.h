/*
 * Declares the one call that registers the loot component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterLootTypes(TypeRegistry& types);

}  // namespace game
