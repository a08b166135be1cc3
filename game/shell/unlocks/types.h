/*
 * Declares the single call that registers the unlock popups' types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterUnlockTypes(TypeRegistry& types);

}  // namespace game
