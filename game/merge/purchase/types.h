/*
 * Declares the function that registers the piece purchase types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterPiecePurchaseTypes(TypeRegistry& types);

}  // namespace game
