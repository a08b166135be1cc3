#pragma once

#include "engine/core/enum.h"

namespace game {

/// The guns, in the order of the year table. Saves hold both the numbers and the names.
ENGINE_ENUM(WeaponTypes, None, COLTM1911, SAWEDSHOTGUN, UZI, KRISSVECTOR, TAR21, FAMAS, BENELLIM4, AK74, SPAS12, M4,
            SVDDRAGUNOV, SCARH, M249, MINIGUN);

}  // namespace game
