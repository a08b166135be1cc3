/*
 * Declares the one call that registers the rating types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterRatingTypes(TypeRegistry& types);

}  // namespace game
