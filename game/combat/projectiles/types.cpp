#include "game/combat/projectiles/types.h"

#include "game/combat/projectiles/decal_target.h"
#include "game/combat/projectiles/dot_target_behaviour.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/combat/projectiles/water_pushback_behaviour.h"

namespace game {

void RegisterProjectileTypes(TypeRegistry& types) {
    types.Add<ProjectileBehaviour, DotTargetBehaviour, DecalTarget, WaterPushbackBehaviour>();
}

}  // namespace game
