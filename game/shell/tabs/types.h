/*
 * Declares the one call that registers the tab bar's components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterTabTypes(TypeRegistry& types);

}  // namespace game
