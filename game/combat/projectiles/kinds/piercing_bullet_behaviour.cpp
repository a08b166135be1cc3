/*
 * Lets a bullet go through a set number of receivers before the ordinary collision handling takes
 * over. While pierces remain, a receiver is hit and counted and the bullet stays live. After
 * either kind of touch it tries to leave a hole on the surface, which a short ray along the lane
 * looks for.
 */
#include "game/combat/projectiles/kinds/piercing_bullet_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/combat/projectiles/decal_target.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

namespace {

constexpr float LowestHole = 0.3f;
constexpr float ProbeReach = 1;  ///< Before and behind the contact, along the lane.
constexpr float HoleStandOff = 0.2f;
constexpr float HoleLifetime = 2;

}  // namespace

void PiercingBulletBehaviour::Describe(Type<PiercingBulletBehaviour>& type) {
    type.Base<ProjectileBehaviour>().Required("bulletHoleDecal", &PiercingBulletBehaviour::bulletHoleDecal);
}

void PiercingBulletBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    maxPierceCount = TruncateToInt(specialStat);
    ProjectileBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
}

void PiercingBulletBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    if (!_canDoDamage) return;
    // With a limit of 2, the first two receivers are pierced and the next touch goes to the base
    // class. With 0, the first touch already does.
    if (_piercedObjCount >= maxPierceCount) {
        ProjectileBehaviour::OnCollidedWithSomething(touched, contactPoint);
    } else if (const Ref<IHitReceiver> receiver = FindReceiver(touched)) {
        receiver->ReceiveHit(float(Damage()), this);
        PlayEffect(_hitParticlePrefab, Object().Position());
        ++_piercedObjCount;
    }
    TryDecal(touched, contactPoint);
}

void PiercingBulletBehaviour::TryDecal(const SceneObject& touched, Vec3 point) const {
    // Looks only at the touched object itself, so a collider on a child of a receiver gets no
    // hole, although it does pass on the hit.
    if (point.y <= LowestHole || !touched.Get<IHitReceiver>()) return;
    if (touched.GetLayer() == Layer::Named("CollectableMagazine")) return;

    // A contact at z = 10 is probed from 9 to 11. The ray supplies the surface point and normal
    // that the touch does not.
    const Ray probe{point - axis::Forward * ProbeReach, axis::Forward};
    for (const RaycastHit& hit : Physics::RaycastAll(probe, 2 * ProbeReach)) {
        SceneObject& surface = hit.collider->Object();
        const Ref<DecalTarget> target = surface.Get<DecalTarget>();
        if (!target) continue;

        Log::Info("Hit (Bullet Hole Decal) : {}", surface.Name());
        // The hole stands 0.2 units in front of the surface and faces against its normal.
        const auto hole =
            bulletHoleDecal.Instantiate(hit.point - axis::Forward * HoleStandOff, LookRotation(-hit.normal));
        // Parented so that the hole moves with what was hit: the part named by the `DecalTarget`,
        // or else the surface itself.
        hole->SetParent(target->TargetParent ? target->TargetParent : Ref<SceneObject>{surface});
        hole->DestroyAfter(HoleLifetime);
        // Stops at the first surface with a `DecalTarget`, so one touch leaves at most one hole.
        return;
    }
}

}  // namespace game
