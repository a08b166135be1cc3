#pragma once

#include "engine/core/enum.h"

namespace game {

/// The finishes that a gun can wear; `Default` is its own look.
ENGINE_ENUM(SkinType, Default, GreenCamouflage, BlueCamouflage, RedCamouflage, Nebula, WalnutWood, Concrete,
            PinkLeopard, Grass, BlueShine, Matrix, BlackBricks, Gold);

}  // namespace game
