/*
 * Declares the registration of the obstacle components without including their headers.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterObstacleTypes(TypeRegistry& types);

}  // namespace game
