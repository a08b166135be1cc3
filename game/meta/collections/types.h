/*
 * Declares the function that registers the collections' controllers and gun behaviour.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterCollectionTypes(TypeRegistry& types);

}  // namespace game
