/*
 * Registers the props' six component types in one call; HandBehaviour itself is not among them,
 * being the base of the two hands.
 */
#include "game/runner/props/types.h"

#include "game/runner/props/hands.h"
#include "game/runner/props/path_movers.h"
#include "game/runner/props/rail_movement_behaviour.h"

namespace game {

void RegisterPropTypes(TypeRegistry& types) {
    types.Add<HandAnimationEventReceiver, LeftHandBehaviour, PathMoverBehaviour, RailMovementBehaviour,
              RightHandBehaviour, TweenPathMovementHandler>();
}

}  // namespace game
