/*
 * Flies a shot, spends it on its first contact and then gets rid of it. Launch sets the body
 * moving and starts FallAtRange, which measures the path. The end of the range or a contact leads
 * to Fall, which starts RecycleAtRest, and that ends in Recycle and the object's destruction. Each
 * phase stops the routines of the one before through the two handles, and _canDoDamage stands
 * between the physics callbacks and the damage.
 */
#include "game/combat/projectiles/projectile_behaviour.h"

#include "engine/particles/ribbon.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "framework/pool/vfx_controller.h"
#include "framework/services/audio.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

namespace {

constexpr float RiflingSpin = 5;
constexpr float BounceBack = 2;  ///< Speed for each unit between the shot and what it hit.
constexpr float BounceUp = 1;
constexpr float ShrinkTime = 0.1f;

constexpr float SettleDelay = 1;
constexpr float SettleDrag = 0.25f;
constexpr float SettleAngularDrag = 0.5f;
constexpr float RestSpeed = 0.1f;
// Ends the wait for a shot that nothing holds up. It would go on falling faster than RestSpeed and
// never count as at rest.
constexpr float LostHeight = -1;
constexpr float SinkDepth = 1;
constexpr float SinkTime = 2;

}  // namespace

void ProjectileBehaviour::Describe(Type<ProjectileBehaviour>& type) {
    type.Field("rigidbody", &ProjectileBehaviour::_rigidbody)
        .Field("trigger", &ProjectileBehaviour::trigger)
        .Field("hitForce", &ProjectileBehaviour::_hitForce)
        .Field("speed", &ProjectileBehaviour::_speed)
        .Field("projectileType", &ProjectileBehaviour::projectileType)
        .Field("disappearOnContact", &ProjectileBehaviour::disappearOnContact)
        .Field("trail", &ProjectileBehaviour::_trail)
        .Field("trailVfx", &ProjectileBehaviour::trailVfx)
        .Field("hitParticlePrefab", &ProjectileBehaviour::_hitParticlePrefab)
        .Field("impactVfx", &ProjectileBehaviour::impactVfx)
        .Field("launchSound", &ProjectileBehaviour::launchSound);
}

void ProjectileBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float /*specialStat*/) {
    // Has to come before AddTorque, which spins the shot about its forward axis.
    Object().SetRotation(LookRotation(dir));
    _weaponBonusDamage = std::max(damage, 0);
    _effectiveRange = range;

    // A shot that is launched again may already have been falling.
    StopFlightRoutines();
    trigger->SetTrigger(true);
    // Recycle leaves the body kinematic, and such a body would not answer to the torque and the
    // velocity set below.
    _rigidbody->SetKinematic(false);
    _rigidbody->SetInterpolated(true);
    _rigidbody->useGravity = false;
    // The spin is added to what the body has, so the rest of an earlier flight's spin must go
    // first.
    _rigidbody->SetAngularVelocity(Vec3{0});
    AddTorque();
    // At the default speed of 25, a direction of length 1 and a multiplier of 2 give 50 units a
    // second.
    _rigidbody->SetVelocity(dir * _speed * speedMultiplier);

    EmitTrail(true);
    PlayLaunchSound();
    _canDoDamage = true;
    _distanceCheckRoutine = StartRoutine(FallAtRange());
}

void ProjectileBehaviour::ToggleTrail(bool toggle) {
    // A particle trail takes the place of the ribbon here. Launch and contact call EmitTrail
    // directly and so leave the particles alone.
    if (!trailVfx) {
        EmitTrail(toggle);
    } else if (toggle) {
        trailVfx->Play();
    } else {
        trailVfx->Stop();
    }
}

void ProjectileBehaviour::Recycle() {
    _canDoDamage = false;
    // The ground would hold a dynamic body up.
    if (_rigidbody) _rigidbody->SetKinematic(true);
    tween::MoveY(Object(), Object().Position().y - SinkDepth, SinkTime).Ease(Ease::Linear).OnComplete(this, [this] {
        Object().Destroy();
    });
}

void ProjectileBehaviour::Dispose() {
    StopFlightRoutines();
    tween::Kill(Object());
}

void ProjectileBehaviour::IgnoreCollision(Collider& other) {
    if (trigger) Physics::IgnoreCollision(*trigger, other);
}

void ProjectileBehaviour::AddTorque() {
    Spin(Object().Forward(), RiflingSpin);
}

void ProjectileBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    if (!_canDoDamage) return;
    // Cleared before the receiver is called, so that a further contact, even one that comes during
    // ReceiveHit, does no damage.
    _canDoDamage = false;
    EmitTrail(false);

    if (const Ref<IHitReceiver> receiver = FindReceiver(touched)) {
        receiver->ReceiveHit(float(Damage()), this);
        ShowHit(contactPoint);
        // Measured from the object's origin, not from the contact point: a shot 1.5 units to its
        // side along x leaves at 3 units a second along x. BounceUp replaces the height.
        const Vec3 away = (Object().Position() - touched.Position()) * BounceBack;
        _rigidbody->SetKinematic(false);
        _rigidbody->SetVelocity(disappearOnContact ? Vec3{0} : Vec3{away.x, BounceUp, away.z});
        // A vanishing shot has no speed at this moment, so without the delay it could count as at
        // rest at once. Its shrinking takes 0.1 seconds and is over well before the delay is.
        Fall(SettleDelay);
    } else {
        Fall(0);
    }
    if (disappearOnContact) tween::Scale(Object(), 0, ShrinkTime).OnComplete(this, [this] { Object().Destroy(); });
}

void ProjectileBehaviour::Spin(Vec3 direction, float factor) {
    // The default speed of 25 and the rifling factor of 5 ask for 125 radians a second, whatever
    // the body's mass. The launch's speed multiplier has no part in it.
    _rigidbody->AddTorque(direction * _speed * factor, ForceMode::VelocityChange);
}

void ProjectileBehaviour::EmitTrail(bool emit) {
    if (_trail) _trail->emitting = emit;
}

void ProjectileBehaviour::PlayLaunchSound() const {
    if (launchSound) Audio::Instance()->Play(launchSound);
}

void ProjectileBehaviour::ShowHit(Vec3 point) const {
    if (_hitParticlePrefab) VfxController::Play(Vfx::Hit, point);
    ShowImpact(point);
}

void ProjectileBehaviour::ShowImpact(Vec3 point) const {
    PlayEffect(impactVfx, point);
}

void ProjectileBehaviour::Fall(float delay) {
    // Fall can come twice for one shot, at the end of its range and again when it touches the
    // ground. The second call replaces the first wait, so two routines never recycle the same
    // shot.
    StopFlightRoutines();
    _rigidbody->useGravity = true;
    _stopDetectionRoutine = StartRoutine(RecycleAtRest(delay));
}

void ProjectileBehaviour::StopFlightRoutines() {
    _distanceCheckRoutine.Stop();
    _stopDetectionRoutine.Stop();
}

void ProjectileBehaviour::OnTriggerEnter(Collider& other) {
    // A trigger reports no contact point, so the point of the other collider nearest to the shot's
    // origin stands in for it.
    OnCollidedWithSomething(other.Object(), other.ClosestPoint(Object().Position()));
}

void ProjectileBehaviour::OnCollisionEnter(const Collision& collision) {
    OnCollidedWithSomething(collision.Object(), collision.point);
}

Routine ProjectileBehaviour::FallAtRange() {
    // Summed step by step, so that a path that bends counts in full.
    float covered = 0;
    Vec3 lastPosition = Object().Position();
    // The first pass adds nothing, as the shot has not moved yet. At half a unit a step and a
    // range of 10, the sum reaches 10 on the twenty-first pass, and the wait after it carries the
    // shot to 10.5.
    while (covered < _effectiveRange) {
        covered += Distance(Object().Position(), lastPosition);
        lastPosition = Object().Position();
        co_await PhysicsStep();
    }
    // From here on the ground can stop it, and contacts arrive through OnCollisionEnter. It can
    // still do damage until the first of them.
    trigger->SetTrigger(false);
    // Stops this very routine through its handle, so it has to stay the last step.
    Fall(SettleDelay);
}

Routine ProjectileBehaviour::RecycleAtRest(float delay) {
    co_await Seconds(delay);
    // The body may have gone during a wait, so it is checked again after each one.
    if (!_rigidbody) co_return;
    _rigidbody->drag = SettleDrag;
    _rigidbody->angularDrag = SettleAngularDrag;
    while (_rigidbody && Length(_rigidbody->Velocity()) > RestSpeed && Object().Position().y > LostHeight) {
        co_await NextFrame();
    }
    if (_rigidbody) Recycle();
}

}  // namespace game
