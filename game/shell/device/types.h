/*
 * Declares the one call that registers the device components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterDeviceTypes(TypeRegistry& types);

}  // namespace game
