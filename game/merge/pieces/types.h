/*
 * Declares the one call that adds the merge pieces' component types to a registry.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterMergePieceTypes(TypeRegistry& types);

}  // namespace game
