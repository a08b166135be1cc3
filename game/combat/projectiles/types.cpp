/*
 * Makes the components of this folder known to a type registry, in one function. The headers of
 * the classes are included here, so that a caller needs no more than the declaration. A new kind
 * of shot takes two changes in this place: its header among the includes, and its class in one of
 * the calls.
 */
#include "game/combat/projectiles/types.h"

#include "game/combat/projectiles/beams/laser_projectile_behaviour.h"
#include "game/combat/projectiles/beams/rotating_saw_blade_projectiles_behaviour.h"
#include "game/combat/projectiles/beams/water_continuous_projectile_behaviour.h"
#include "game/combat/projectiles/decal_target.h"
#include "game/combat/projectiles/dot_target_behaviour.h"
#include "game/combat/projectiles/kinds/axe_projectile_behaviour.h"
#include "game/combat/projectiles/kinds/carrier_shots.h"
#include "game/combat/projectiles/kinds/chain_shots.h"
#include "game/combat/projectiles/kinds/coin_bullet_behaviour.h"
#include "game/combat/projectiles/kinds/dot_shots.h"
#include "game/combat/projectiles/kinds/explosive_projectile_behaviour.h"
#include "game/combat/projectiles/kinds/guided_projectile_behaviour.h"
#include "game/combat/projectiles/kinds/piercing_bullet_behaviour.h"
#include "game/combat/projectiles/kinds/saw_blade_projectile_behaviour.h"
#include "game/combat/projectiles/kinds/water_projectile_behaviour.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/combat/projectiles/water_pushback_behaviour.h"

namespace game {

void RegisterProjectileTypes(TypeRegistry& types) {
    // WaterPushbackBehaviour is no shot: it sits on an object that water can touch and names what
    // is to move in its place.
    types.Add<DotTargetBehaviour, DecalTarget, WaterPushbackBehaviour>();
    // ProjectileBehaviour is listed itself because it is a usable plain shot as well as the base.
    // SawBladeProjectileBehaviour declares no Describe, as it adds no fields.
    types.Add<ProjectileBehaviour, ExplosiveProjectileBehaviour, CoinBulletBehaviour, PiercingBulletBehaviour,
              WaterProjectileBehaviour, SawBladeProjectileBehaviour>();
    types.Add<IceBulletBehaviour, IncendiaryBulletBehaviour, AcidProjectileBehaviour, AxeProjectileBehaviour>();
    types.Add<ShotgunPelletBehaviour, CloneBulletBehaviour, SpreadShotProjectileBehaviour>();
    types.Add<GuidedProjectileBehaviour, LightningBulletBehaviour, RicochetArrowProjectileBehaviour>();
    types.Add<LaserProjectileBehaviour, WaterContinuousProjectileBehaviour, RotatingSawBladeProjectilesBehaviour>();
}

}  // namespace game
