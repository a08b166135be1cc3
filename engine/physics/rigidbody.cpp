#include "engine/physics/rigidbody.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/physics/interpolation.h"
#include "engine/physics/simulation/body.h"

namespace engine {

namespace {

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

float ActingTime(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::Step : 1;
}

/// One NaN would spread to everything that the body touches.
Vec3 Finite(Vec3 vector) {
    if (!std::isfinite(vector.x + vector.y + vector.z))
        throw std::invalid_argument("a velocity or force is not finite");
    return vector;
}

}  // namespace

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("isKinematic", &Rigidbody::_kinematic)
        .Field("interpolate", &Rigidbody::_interpolated)
        .Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("maxAngularSpeed", &Rigidbody::maxAngularSpeed)
        .Field("friction", &Rigidbody::friction)
        .Field("bounciness", &Rigidbody::bounciness)
        .Check(&Rigidbody::Validate);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Validate() const {
    if (mass <= 0) throw std::invalid_argument("mass must be above 0");
    if (drag < 0 || angularDrag < 0) throw std::invalid_argument("drag must not be below 0");
}

void Rigidbody::OnEnable() {
    _body = std::make_unique<Body>(*this);
    RefreshInterpolation();
}

void Rigidbody::OnDisable() {
    _body.reset();
    RefreshInterpolation();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    _velocity = _angularVelocity = _angularImpulse = Vec3{0};
    if (_body) _body->OnKinematicChanged();
}

void Rigidbody::SetInterpolated(bool interpolated) {
    _interpolated = interpolated;
    RefreshInterpolation();
}

void Rigidbody::RefreshInterpolation() {
    if (!_body || !_interpolated) {
        _motion.reset();
    } else if (!_motion) {
        _motion = std::make_unique<InterpolatedMotion>(Object());
    }
}

Vec3 Rigidbody::Position() const {
    return Object().Position();
}

Quat Rigidbody::Rotation() const {
    return Object().Rotation();
}

void Rigidbody::MoveRotation(Quat rotation) {
    Object().SetRotation(rotation);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!_kinematic) _velocity = Finite(velocity);
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!_kinematic) _angularVelocity = Finite(velocity);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    SetVelocity(_velocity + force * ActingTime(mode) / (DependsOnMass(mode) ? mass : 1));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (_kinematic) return;
    (DependsOnMass(mode) ? _angularImpulse : _angularVelocity) += Finite(torque) * ActingTime(mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
    const Vec3 away = Position() - center;
    const Vec3 direction = Normalized(away);
    const float strength = force * (1 - InverseLerp(0, radius, Length(away)));
    AddForce((direction == Vec3{0} ? axis::Up : direction) * strength, mode);
}

}  // namespace engine
