/*
 * Declares the function that registers the upgrade types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterUpgradeTypes(TypeRegistry& types);

}  // namespace game
