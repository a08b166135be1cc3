#pragma once

#include "engine/core/enum.h"

namespace game {

/// A gun's part slots. The value is also the index into its saved part levels.
ENGINE_ENUM(WeaponPartTypes, Magazine, Scope, Grip, Muzzle, Attachment, Charm);

}  // namespace game
