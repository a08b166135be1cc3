/*
 * Picks a target once, at launch, with a fan of rays, and then steers towards it in the physics
 * steps. A step sets the velocity along the current heading and turns the body a limited amount
 * towards a point that leads the target and sways. Without a target at launch the steering stays
 * off and gravity shapes the flight.
 */
#include "game/combat/projectiles/kinds/guided_projectile_behaviour.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

namespace {

constexpr int SearchRays = 10;
constexpr float SearchCone = 45;  ///< Degrees.
constexpr float AimHeight = 1;

}  // namespace

void GuidedProjectileBehaviour::Describe(Type<GuidedProjectileBehaviour>& type) {
    type.Base<ProjectileBehaviour>()
        .Field("rotateSpeed", &GuidedProjectileBehaviour::rotateSpeed)
        .Field("minDistancePredict", &GuidedProjectileBehaviour::minDistancePredict)
        .Field("maxDistancePredict", &GuidedProjectileBehaviour::maxDistancePredict)
        .Field("maxTimePrediction", &GuidedProjectileBehaviour::maxTimePrediction)
        .Field("deviationAmount", &GuidedProjectileBehaviour::deviationAmount)
        .Field("deviationSpeed", &GuidedProjectileBehaviour::deviationSpeed);
}

void GuidedProjectileBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    ProjectileBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
    _target = NearestAhead(range);
    // Remembered apart from `_target`, which may become empty in flight. The missile then keeps
    // its heading instead of starting to fall.
    _powered = bool(_target);
    // Pulls down a missile without a target. A powered one has its velocity overwritten in
    // `OnPhysicsStep`.
    _rigidbody->useGravity = true;
    _rigidbody->SetAngularVelocity(Vec3{0});
}

void GuidedProjectileBehaviour::OnPhysicsStep() {
    if (!_powered || !_canDoDamage) return;
    _rigidbody->SetVelocity(Object().Forward() * _speed);
    if (!_target) return;
    const Quat wanted = LookRotation(AimPoint() - Object().Position());
    // Caps the turn: at 95 degrees a second, a step of 0.02 seconds turns it by at most 1.9
    // degrees.
    _rigidbody->MoveRotation(RotateTowards(Object().Rotation(), wanted, rotateSpeed * Time::Step));
}

Ref<IHitReceiver> GuidedProjectileBehaviour::NearestAhead(float range) const {
    const Vec3 position = Object().Position();
    std::vector<Ref<IHitReceiver>> seen;
    for (int i = 0; i < SearchRays; ++i) {
        // Ten rays span 45 degrees in steps of 5, from -22.5 to 22.5, so the middle two pass 2.5
        // degrees to either side of straight ahead.
        const float yaw = SearchCone * (float(i) / (SearchRays - 1) - 0.5f);
        const auto hit = Physics::Raycast({position, AngleAxis(yaw, Object().Up()) * Object().Forward()}, range);
        if (!hit) continue;
        const SceneObject& object = hit->collider->Object();
        const Ref<IHitReceiver> receiver = object.Get<IHitReceiver>();
        // The receiver must be on the very object that was hit, and that object's origin must lie
        // further along z than the missile.
        if (receiver && !receiver->IsPlayer() && object.Position().z > position.z) seen.push_back(receiver);
    }
    return NearestHittable(seen, position);
}

Vec3 GuidedProjectileBehaviour::AimPoint() const {
    const Vec3 aim = _target->ReceiverObject().Position() + axis::Up * AimHeight;
    // With the default distances of 5 and 100, a target 24 units away gives (24 - 5) / 95 = 0.2.
    // That cuts 5 seconds of lead to 1, and 50 units of sway to 10.
    const float strength = InverseLerp(minDistancePredict, maxDistancePredict, Distance(Object().Position(), aim));
    const Ref<Rigidbody> body = _target->GetRigidbody();
    const Vec3 lead = body ? body->Velocity() * maxTimePrediction : Vec3{0};
    const Vec3 sway = Object().Right() * float(std::cos(Time::Now() * deviationSpeed)) * deviationAmount;
    return aim + (lead + sway) * strength;
}

}  // namespace game
