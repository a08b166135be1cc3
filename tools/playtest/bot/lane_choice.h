#pragma once

#include "game/prelude.h"

namespace game {
class PlayerBehaviour;
}

namespace playtest {

/// The runner of the level in play; empty between levels.
engine::Ref<game::PlayerBehaviour> CurrentRunner();

/// Where across the lane a sensible player would want to be, judging by what is in sight.
float BestPlace(const game::PlayerBehaviour& runner);

}  // namespace playtest
