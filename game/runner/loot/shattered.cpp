/*
 * Holds a model's pieces still while it is whole, shrinks them a little with damage, and blows
 * them apart when it breaks. Initialize must run first to freeze them. The break starts two
 * separate delays at the same moment, one for the puff of particles and one for clearing the
 * pieces away.
 */
#include "game/runner/loot/shattered.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/services/coroutine_controller.h"
#include "game/shell/flow/scene_controller.h"

namespace game {

namespace {

constexpr Vec3 HitPunch{0.1f};
constexpr float HitTime = 0.1f;
constexpr float SmallestPieceScale = 0.9f;
constexpr float PoofDelay = 0.2f;
constexpr float ShrinkTime = 1;

}  // namespace

void Shattered::Describe(Type<Shattered>& type) {
    type.Required("rigidbodies", &Shattered::rigidbodies)
        .Required("colliders", &Shattered::colliders)
        .Field("explosionForce", &Shattered::explosionForce)
        .Field("explosionRadius", &Shattered::explosionRadius)
        .Field("scaleDownDelay", &Shattered::scaleDownDelay)
        .Field("poofVfx", &Shattered::poofVfx);
}

void Shattered::TogglePhysics(bool on) {
    for (const Ref<Rigidbody>& body : rigidbodies) body->SetKinematic(!on);
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(on);
}

void Shattered::PlayReceiveHitAnimation(float healthPercentage) {
    // Cut off in mid-swing, each punch would leave the model a little larger.
    _punch.Complete();
    _punch = tween::PunchScale(Object(), HitPunch, HitTime);
    // Full health gives scale 1, half gives 0.95 and none 0.9.
    const float scale = Lerp(SmallestPieceScale, 1, Clamp01(healthPercentage));
    for (const Ref<Rigidbody>& body : rigidbodies) tween::Scale(body->Object(), scale, HitTime);
}

void Shattered::PlayDestructionAnimation() {
    _punch.Complete();
    // Before the explosion, since a kinematic body does not respond to forces.
    TogglePhysics(true);
    for (const Ref<Rigidbody>& body : rigidbodies) {
        body->AddExplosionForce(explosionForce, Object().Position(), explosionRadius);
    }
    CoroutineController::DoAfterGivenTime(PoofDelay, {this, &Shattered::Poof});
    CoroutineController::DoAfterGivenTime(scaleDownDelay, {this, &Shattered::ScaleDownAndDestroy});
}

void Shattered::Poof() {
    if (poofVfx) poofVfx.Instantiate(Object().Position(), Object().Rotation(), SceneController::LevelRoot())->Play();
}

void Shattered::ScaleDownAndDestroy() {
    // Physics lets go first, so the pieces shrink where they lie.
    TogglePhysics(false);
    colliders.clear();
    // The list is emptied as the loop takes it over, so no reference to a destroyed piece stays
    // behind and a second call finds nothing to do.
    for (const Ref<Rigidbody>& body : std::exchange(rigidbodies, {})) {
        SceneObject* piece = &body->Object();
        tween::Scale(piece, 0, ShrinkTime).OnComplete(piece, [piece] { piece->Destroy(); });
    }
}

}  // namespace game
