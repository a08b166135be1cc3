/*
 * Declares the call that adds the HUD's types to a registry.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterHudTypes(TypeRegistry& types);

}  // namespace game
