/*
 * Declares the one call that adds the merge grid's component types to a registry.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterMergeGridTypes(TypeRegistry& types);

}  // namespace game
