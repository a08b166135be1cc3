#pragma once

#include "engine/core/enum.h"

namespace game {

/// What passing a gate changes.
ENGINE_ENUM(GateType, DoubleShoot, FireRate, Power, Range, Year, TripleShoot, AbilitySelection, Money);

}  // namespace game
