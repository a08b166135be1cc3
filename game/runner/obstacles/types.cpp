/*
 * Registers the conveyor, the kick-back obstacle and the mover in one call, next to their full
 * definitions.
 */
#include "game/runner/obstacles/types.h"

#include "game/runner/obstacles/conveyor_behaviour.h"
#include "game/runner/obstacles/kick_back_obstacle_behaviour.h"
#include "game/runner/obstacles/mover_behaviour.h"

namespace game {

void RegisterObstacleTypes(TypeRegistry& types) {
    types.Add<ConveyorBehaviour, KickBackObstacleBehaviour, MoverBehaviour>();
}

}  // namespace game
