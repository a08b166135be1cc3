/*
 * Declares the one call that registers the flow components.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterFlowTypes(TypeRegistry& types);

}  // namespace game
