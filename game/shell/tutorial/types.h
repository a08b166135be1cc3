/*
 * Declares the one call that registers the tutorial components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterTutorialTypes(TypeRegistry& types);

}  // namespace game
