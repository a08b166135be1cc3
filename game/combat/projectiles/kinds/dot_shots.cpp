/*
 * Adds lasting damage to a shot's direct hit. Launching works out the damage of a tick, and a
 * touch hands it to the target together with the duration, interval and effect. From then on the
 * target runs it, so the shot itself may go. The elemental kinds add trails, a light or a muzzle
 * effect.
 */
#include "game/combat/projectiles/kinds/dot_shots.h"

#include "engine/render/light.h"
#include "game/combat/projectiles/dot_target_behaviour.h"
#include "game/combat/projectiles/firing.h"

namespace game {

void DotProjectileBehaviour::Describe(Type<DotProjectileBehaviour>& type) {
    type.Base<ProjectileBehaviour>()
        .Field("duration", &DotProjectileBehaviour::duration)
        .Field("dotInterval", &DotProjectileBehaviour::dotInterval);
}

void DotProjectileBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    ProjectileBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
    // With 10 damage and a special value of 0.5, a tick deals 5. `Damage()` is read after the base
    // launch, which is what receives the new damage.
    damageOverTime = float(Damage()) * specialStat;
}

void DotProjectileBehaviour::ApplyDot(const SceneObject& touched) const {
    // A copy from a shot multiplier has no special value, and must not put out a fire that is burning.
    if (damageOverTime <= 0) return;
    // A receiver without a `DotTargetBehaviour` on or above the touched object takes just the
    // direct hit.
    if (const auto target = touched.GetInParents<DotTargetBehaviour>()) {
        target->ApplyDot(duration, damageOverTime, dotInterval, _effect);
    }
}

void ElementalBulletBehaviour::Describe(Type<ElementalBulletBehaviour>& type) {
    type.Base<DotProjectileBehaviour>().Field("trailParticles", &ElementalBulletBehaviour::trailParticles);
}

void ElementalBulletBehaviour::ToggleTrail(bool toggle) {
    // Every entry in the list must be set, as each one is dereferenced directly.
    for (const Ref<ParticleSystem>& particles : trailParticles) particles->Object().SetActive(toggle);
}

void ElementalBulletBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    // The direct hit comes first. `ApplyDot` then runs whatever the base did with the touch, since
    // nothing here checks `_canDoDamage`.
    ProjectileBehaviour::OnCollidedWithSomething(touched, contactPoint);
    ApplyDot(touched);
}

void IncendiaryBulletBehaviour::Describe(Type<IncendiaryBulletBehaviour>& type) {
    type.Base<ElementalBulletBehaviour>().Field("particleLight", &IncendiaryBulletBehaviour::particleLight);
}

void IncendiaryBulletBehaviour::ToggleTrail(bool toggle) {
    // The light follows the particles, so switching the trail off does not leave a glow behind.
    ElementalBulletBehaviour::ToggleTrail(toggle);
    if (particleLight) particleLight->SetEnabled(toggle);
}

void AcidProjectileBehaviour::Describe(Type<AcidProjectileBehaviour>& type) {
    type.Base<ElementalBulletBehaviour>().Field("muzzleVfx", &AcidProjectileBehaviour::muzzleVfx);
}

void AcidProjectileBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    ElementalBulletBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
    PlayEffect(muzzleVfx, Object().Position());
}

}  // namespace game
