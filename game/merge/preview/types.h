/*
 * Declares the one call that registers the gun preview's component types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterGunPreviewTypes(TypeRegistry& types);

}  // namespace game
