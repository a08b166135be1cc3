/*
 * Declares the one function that registers the roulette components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterRouletteTypes(TypeRegistry& types);

}  // namespace game
