/*
 * Declares the one call that registers the year components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterYearTypes(TypeRegistry& types);

}  // namespace game
