/*
 * Declares the one call that adds the gate components to a registry.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterGateTypes(TypeRegistry& types);

}  // namespace game
