/*
 * Registers the player's five component types in one call, so that the code that fills the
 * registry needs none of their headers.
 */
#include "game/runner/player/types.h"

#include "game/runner/player/gun_pose.h"
#include "game/runner/player/player_animator_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/runner/player/runner_input_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"

namespace game {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<GunPose, PlayerAnimatorBehaviour, PlayerBehaviour, RunnerInputBehaviour, RunnerMovementBehaviour>();
}

}  // namespace game
