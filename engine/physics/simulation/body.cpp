#include "engine/physics/simulation/body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/physics_world.h"

namespace engine {

namespace {
/// A body that falls this fast, this far down, has dropped off the level and is left alone.
constexpr float LostSpeed = 40;
constexpr float LostDepth = 100;
}  // namespace

Body::Body(Rigidbody& owner) : _owner(owner), _world(PhysicsWorld::Current()) {
    _world.bodies.Add(*this);
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        if (ColliderProxy* proxy = ColliderProxy::Of(*collider)) proxy->Invalidate();
    }
}

Body::~Body() {
    for (ColliderProxy* collider : _colliders) collider->OnBodyGone();
    _world.bodies.Remove(*this);
}

bool Body::IsAwakeSolid() const {
    return _solid && _solid->Bullet().isActive();
}

void Body::Add(ColliderProxy& collider) {
    _colliders.push_back(&collider);
}

void Body::Remove(ColliderProxy& collider) {
    std::erase(_colliders, &collider);
    if (collider.IsSolid()) Invalidate();
}

void Body::OnKinematicChanged() {
    for (ColliderProxy* collider : _colliders) collider->Invalidate();
    Invalidate();
}

bool Body::MustHoldStill() const {
    return IsScaledToNothing(Object().Scale()) ||
           (_owner._velocity.y < -LostSpeed && Object().Position().y < -LostDepth);
}

void Body::Prepare() {
    const bool jointed = std::exchange(_jointNoted, false);
    const bool held = MustHoldStill();
    _outdated |= std::exchange(_jointed, jointed) != jointed;
    _outdated |= std::exchange(_held, held) != held;
    _outdated |= _solid && (_scale != Object().Scale() || _mass != _owner.mass);

    if (std::exchange(_outdated, false)) Rebuild();
    if (_solid) FollowPlacement();
}

void Body::Rebuild() {
    _solid.reset();
    std::vector<SolidPart> parts;
    for (const ColliderProxy* collider : _colliders) {
        if (collider->IsSolid()) parts.push_back(collider->AsPart());
    }
    if (_held || (parts.empty() && !_jointed)) return;

    RememberPlacement();
    _scale = Object().Scale();
    _mass = _owner.mass;
    const Solid::Options options =
        IsDynamic() ? Solid::Options{Solid::Kind::Dynamic, _mass, _owner.friction, _owner.bounciness, _jointed}
                    : Solid::Options{Solid::Kind::Kinematic};
    _solid = std::make_unique<Solid>(_world.dynamics, std::move(parts), _pose, options);
}

void Body::RememberPlacement() {
    _pose = Pose::Of(Object());
    _localPose = Pose::LocalOf(Object());
}

void Body::FollowPlacement() {
    const Pose pose = Pose::Of(Object());
    if (pose == _pose) return;

    const bool jumped = Distance(pose.position, _pose.position) > JumpDistance;
    if (!jumped && !IsDynamic()) {
        _solid->Aim(pose);
        return;
    }
    // A charm is pulled along by its chain. Were it also carried by its parent, it would never swing.
    if (!jumped && _jointed && Pose::LocalOf(Object()) == _localPose) return;

    _solid->Place(pose);
    RememberPlacement();
}

void Body::Accelerate() {
    if (!IsDynamic() || _held) return;
    const Vec3 angularImpulse = std::exchange(_owner._angularImpulse, Vec3{0});
    if (!_solid) {
        _owner._angularVelocity += angularImpulse / _owner.mass;
        ApplyGravityAndDrag();
        Fly();
        return;
    }

    btRigidBody& body = _solid->Bullet();
    _owner._angularVelocity += FromBullet(body.getInvInertiaTensorWorld() * ToBullet(angularImpulse));
    const bool gravityChanged = std::exchange(_gravity, _owner.useGravity) != _owner.useGravity;
    if (gravityChanged || _owner._velocity != FromBullet(body.getLinearVelocity()) ||
        _owner._angularVelocity != FromBullet(body.getAngularVelocity())) {
        body.activate();
    }
    if (!body.isActive()) return;

    ApplyGravityAndDrag();
    body.setLinearVelocity(ToBullet(_owner._velocity));
    body.setAngularVelocity(ToBullet(_owner._angularVelocity));
}

void Body::ApplyGravityAndDrag() {
    if (_owner.useGravity) _owner._velocity += _world.settings.gravity * Time::Step;
    _owner._velocity /= 1 + _owner.drag * Time::Step;

    Vec3& spin = _owner._angularVelocity;
    spin /= 1 + _owner.angularDrag * Time::Step;
    if (const float speed = glm::length(spin); speed > _owner.maxAngularSpeed) spin *= _owner.maxAngularSpeed / speed;
}

void Body::Fly() {
    const Vec3 velocity = _owner._velocity;
    const Vec3 spin = _owner._angularVelocity;
    if (velocity == Vec3{0} && spin == Vec3{0}) return;

    const Pose pose = Pose::Of(Object());
    const Quat turn{1, spin * (Time::Step / 2)};
    Object().SetPositionAndRotation(pose.position + velocity * Time::Step, glm::normalize(turn * pose.rotation));
}

void Body::Finish() {
    btRigidBody& body = _solid->Bullet();
    const Pose pose = Pose::Of(Object());
    if (!IsDynamic()) {
        if (pose == _pose) return;
        // Only now does it arrive, together with what it has pulled through the step.
        body.setLinearVelocity({0, 0, 0});
        body.setAngularVelocity({0, 0, 0});
        _solid->Place(pose);
        RememberPlacement();
        return;
    }

    _owner._velocity = FromBullet(body.getLinearVelocity());
    _owner._angularVelocity = FromBullet(body.getAngularVelocity());
    if (!body.isActive() && pose == _pose) return;
    const Pose simulated = _solid->GetPose();
    Object().SetPositionAndRotation(simulated.position, glm::normalize(simulated.rotation));
    RememberPlacement();
}

}  // namespace engine
