/*
 * Declares the one call that registers the target components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterTargetTypes(TypeRegistry& types);

}  // namespace game
