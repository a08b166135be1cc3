/*
 * Declares the function that registers the ad component types.
 */
#pragma once

#include "engine/assets/type.h"

namespace game {

void RegisterAdTypes(engine::TypeRegistry& types);

}  // namespace game
