/*
 * Declares the one call that registers the coin components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterCoinTypes(TypeRegistry& types);

}  // namespace game
