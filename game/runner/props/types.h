/*
 * Declares the single call that registers the props' component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterPropTypes(TypeRegistry& types);

}  // namespace game
