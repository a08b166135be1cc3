#pragma once

#include "engine/core/enum.h"

namespace game {

/// A gun's place on the runner: the main gun is on the right, and its clones go left and then in the middle.
ENGINE_ENUM(GunLocation, None, Right, Left, Middle);

}  // namespace game
