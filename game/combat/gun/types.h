/*
 * Declares the single call that adds the gun components to a registry.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterGunTypes(TypeRegistry& types);

}  // namespace game
