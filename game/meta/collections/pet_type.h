#pragma once

#include "engine/core/enum.h"

namespace game {

/// The looks of the pets.
ENGINE_ENUM(PetType, None, Drone1, Drone2, Helicopter1, Helicopter2, Plane1, Plane2, Tank1, Tank2);

}  // namespace game
