/*
 * Hands the level's components to the type registry in one call; the component headers are
 * included because the template needs their class names.
 */
#include "game/runner/level/types.h"

#include "game/runner/level/camera_followers.h"
#include "game/runner/level/confetti_behaviour.h"
#include "game/runner/level/runner_level_behaviour.h"
#include "game/runner/level/shrink_when_passed.h"

namespace game {

void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<CameraFollowTarget, ConfettiBehaviour, EndRewardCameraFollowBehaviour, LevelBehaviour,
              RunnerLevelBehaviour, ShrinkWhenPassed>();
}

}  // namespace game
