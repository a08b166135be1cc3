/*
 * Makes a projectile that stays on its muzzle and deals damage by raycast instead of flying. The
 * weapon calls AttachTo once and then Detect at each tick. Detect stores the damage first and then
 * passes what it hit to OnCollidedWithSomething, which derived beams override to react in their
 * own way. The beam ends when its weapon calls DestroyBeam, or by default when an ability
 * selection opens.
 */
#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/hit_receiver.h"
#include "game/shell/state/runner_config.h"

namespace game {

void ContinuousProjectileBehaviour::Describe(Type<ContinuousProjectileBehaviour>& type) {
    type.Base<ProjectileBehaviour>()
        .Field("maxDistance", &ContinuousProjectileBehaviour::maxDistance)
        .Field("DetectTargets", &ContinuousProjectileBehaviour::DetectTargets)
        .Required("collectableMagazinePrefab", &ContinuousProjectileBehaviour::collectableMagazinePrefab);
}

void ContinuousProjectileBehaviour::AttachTo(SceneObject& muzzle, AbilityRef ability) {
    Object().SetParent(muzzle);
    SetAbilityData(std::move(ability));
}

void ContinuousProjectileBehaviour::Detect(int damage, const std::vector<Ref<Collider>>& excludeList) {
    // Set before the ray is cast, because the hits below read it back through Damage(). A negative
    // value counts as 0.
    _weaponBonusDamage = std::max(damage, 0);
    PlayLaunchSound();
    const Ray ray{Object().Position(), Object().Forward()};
    // Excluded colliders and objects without a receiver let the beam through. If the hits are a
    // bare wall, an excluded collider and two receivers, only the first receiver is hit, and the
    // return ends the tick.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance, DetectTargets)) {
        if (std::find(excludeList.begin(), excludeList.end(), hit.collider) != excludeList.end()) continue;
        const Ref<IHitReceiver> receiver = hit.Object().Get<IHitReceiver>();
        if (!receiver) continue;

        if (receiver->StoresShots()) {
            // Goes straight to the receiver, which skips the hit effect and whatever a derived
            // beam adds to a collision.
            receiver->ReceiveHit(float(Damage()), this);
        } else {
            OnCollidedWithSomething(hit.Object(), hit.point);
        }
        return;
    }
}

void ContinuousProjectileBehaviour::Dispose() {
    ProjectileBehaviour::Dispose();
    // Pairs with OnStart. The event would otherwise still call a beam that has been disposed of.
    RunnerConfig::AbilitySelectionActivated.Unsubscribe(this);
}

Ref<ContinuousProjectileBehaviour> ContinuousProjectileBehaviour::Branch(Vec3 position, Quat rotation,
                                                                         Ref<SceneObject> parent) const {
    const Ref<SceneObject> copy = Object().Clone(position, rotation);
    copy->SetLocalScale(_initialScale);
    copy->SetParent(parent);
    const auto branch = copy->Get<ContinuousProjectileBehaviour>();
    // The copy may have measured itself in OnCreate while this beam was stretched, so the original
    // size is handed on.
    branch->_initialScale = _initialScale;
    // Set directly, not through SetAbilityData, so the set-up in an override, such as spawning
    // saws, isn't repeated for a branch.
    branch->Ability = Ability;
    branch->_weaponBonusDamage = Damage();
    return branch;
}

void ContinuousProjectileBehaviour::OnAbilitySelectionActivated(int /*abilityPointCount*/) {
    Object().Destroy();
}

void ContinuousProjectileBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    EmitTrail(false);
    const Ref<IHitReceiver> receiver = FindReceiver(touched);
    if (!receiver) return;
    receiver->ReceiveHit(float(Damage()), this);
    PlayEffect(_hitParticlePrefab, contactPoint);
}

void ContinuousProjectileBehaviour::OnStart() {
    RunnerConfig::AbilitySelectionActivated.Subscribe(this,
                                                      &ContinuousProjectileBehaviour::OnAbilitySelectionActivated);
}

void ContinuousProjectileBehaviour::OnFrame() {
    const Ref<SceneObject> parent = Object().Parent();
    const Vec3 inherited = parent ? parent->Scale() : Vec3{1};
    // A beam of size 1 under a parent scaled to 2 gets a local scale of 0.5, which shows as 1
    // again. If the parent is flat on one axis, the division is skipped and the last local scale
    // stays.
    if (inherited.x * inherited.y * inherited.z != 0) Object().SetLocalScale(_initialScale / inherited);
}

void DestroyBeam(Ref<ContinuousProjectileBehaviour>& beam) {
    if (const auto held = std::exchange(beam, {})) held->Object().Destroy();
}

}  // namespace game
