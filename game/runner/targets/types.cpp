/*
 * Adds the target components to a type registry in one call; a new target class has to join this
 * list to be registered by it.
 */
#include "game/runner/targets/types.h"

#include "game/runner/targets/breakable_exp_target_part_behaviour.h"
#include "game/runner/targets/collectable_target_behaviour.h"
#include "game/runner/targets/exp_targets.h"
#include "game/runner/targets/explosive_barrel_behaviour.h"

namespace game {

void RegisterTargetTypes(TypeRegistry& types) {
    types.Add<BreakableExpTargetBehaviour, BreakableExpTargetPartBehaviour, CollectableExpTargetBehaviour,
              CollectableTargetBehaviour, ExplosiveBarrelBehaviour>();
}

}  // namespace game
