/*
 * Declares the one call that registers the progress components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterProgressTypes(TypeRegistry& types);

}  // namespace game
