#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

struct WeaponAbilityData;

/// What the finish can still hand out, in the order of the ability registry: the abilities that are neither unlocked
/// nor black-listed, and never the plain bullet, which every roulette falls back on.
std::vector<Asset<WeaponAbilityData>> AbilitiesLeftToWin();

}  // namespace game
