/*
 * Declares the one call that adds the widget component types to a registry.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace game
