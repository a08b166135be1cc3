/*
 * Declares the registration of the pack popup and remove-ads button.
 */
#pragma once

#include "engine/assets/type.h"

namespace game {

void RegisterPackTypes(engine::TypeRegistry& types);

}  // namespace game
