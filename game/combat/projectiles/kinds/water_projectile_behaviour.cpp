/*
 * Carries a drop's special value from its launch to its contacts, where it becomes a push along z
 * through a register that the drops of one world share.
 */
#include "game/combat/projectiles/kinds/water_projectile_behaviour.h"

#include "engine/particles/particle_system.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/water_pushback_behaviour.h"

namespace game {

namespace {

constexpr float PushPerValue = 0.25f;

PerWorld<WaterPushRegister> pushedObjects;

}  // namespace

void WaterProjectileBehaviour::Describe(Type<WaterProjectileBehaviour>& type) {
    type.Base<ProjectileBehaviour>()
        .Field("muzzleWater", &WaterProjectileBehaviour::muzzleWater)
        .Field("maxPushCount", &WaterProjectileBehaviour::maxPushCount);
}

void WaterProjectileBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    ProjectileBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
    _specialStat = specialStat;
    PlayEffect(muzzleWater, Object().Position());
}

void WaterProjectileBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    ProjectileBehaviour::OnCollidedWithSomething(touched, contactPoint);
    // A special value of 8 moves the object 2 units. The base method returns early for a spent
    // drop, but that does not end this one, so a later contact pushes too.
    pushedObjects->Push(touched, _specialStat * PushPerValue, maxPushCount, WaterPushRegister::Overlap::RunsOn);
}

}  // namespace game
