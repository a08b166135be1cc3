/*
 * Declares the function that makes the shop's general types known to a registry.
 */
#pragma once

#include "engine/assets/type.h"

namespace game {

void RegisterShopTypes(engine::TypeRegistry& types);

}  // namespace game
