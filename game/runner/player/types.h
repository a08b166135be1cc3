/*
 * Declares the single call that registers the player's component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterPlayerTypes(TypeRegistry& types);

}  // namespace game
