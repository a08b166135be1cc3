/*
 * Declares the function that makes the shop panel's component types known to a registry.
 */
#pragma once

#include "engine/assets/type.h"

namespace game {

void RegisterShopPanelTypes(engine::TypeRegistry& types);

}  // namespace game
