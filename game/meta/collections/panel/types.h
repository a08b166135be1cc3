/*
 * Declares the function that registers the collection panel's component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterCollectionPanelTypes(TypeRegistry& types);

}  // namespace game
