#include "engine/physics/simulation/collider_proxy.h"

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/physics_world.h"

namespace engine {

namespace {

/// Tells a real movement from the rounding errors of going through world space.
bool IsSamePlace(const Pose& a, const Pose& b) {
    constexpr float Tolerance = 0.005f;
    return Distance(a.position, b.position) < Tolerance &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - Tolerance * Tolerance;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner)
    : collider(owner), _object(owner.Object()), _world(PhysicsWorld::Current()), _id(++_world.lastColliderId) {
    _world.colliders.Add(*this);
}

ColliderProxy::~ColliderProxy() {
    _world.triggers.Forget(*this);
    _world.index.Remove(_entry);
    Attach(nullptr);
    _world.colliders.Remove(*this);
}

PlacedShape ColliderProxy::ShapeOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    const ConvexShape shape{collider.GeometryAt(object.Scale())};
    return {shape, Pose::Of(object) * Pose{collider.Center() * object.Scale() + shape.offset, Quat{}}};
}

bool ColliderProxy::AreIgnored(const Collider& a, const Collider& b) {
    const auto lists = [](const Collider& owner, const Collider& other) {
        return std::find(owner._ignored.begin(), owner._ignored.end(), &other) != owner._ignored.end();
    };
    return lists(a, b) || lists(b, a);
}

void ColliderProxy::OnBodyGone() {
    _body = nullptr;
    Invalidate();
}

void ColliderProxy::EndStep() {
    // What it only passed on its way must be looked at once more, to be left.
    _restless = IsPresent() && _origin != _placed.pose.position;
    _origin = _placed.pose.position;
}

void ColliderProxy::Update(Mover mover) {
    _version = _object.TransformVersion();
    const bool reshaped = std::exchange(_stale, false) || _scale != _object.Scale();
    if (reshaped) Reshape();

    if (_placed.shape.bullet) {
        const Pose pose = Pose::Of(_object) * Pose{_offset, Quat{}};
        if (!reshaped && pose == _placed.pose) return;
        _placed.pose = pose;
        Move(mover);
    } else if (IsPresent()) {
        _world.index.Remove(_entry);
        _restless = true;
    }
    UpdateSolid(reshaped);
}

void ColliderProxy::Reshape() {
    Attach(Body::Of(collider.AttachedBody().Get()));
    _scale = _object.Scale();
    _dormant = _body && !_body->IsDynamic() && _world.settings.onlyWhileLoose.Contains(GetLayer());
    _placed.shape = {};
    if (_dormant || IsScaledToNothing(_scale)) return;

    Guard(collider.GetHandle(), [this] { _placed.shape = ConvexShape{collider.GeometryAt(_scale)}; });
    _offset = collider.Center() * _scale + _placed.shape.offset;
}

void ColliderProxy::Attach(Body* body) {
    if (body == _body) return;
    if (_body) _body->Remove(*this);
    _body = body;
    if (_body) _body->Add(*this);
}

void ColliderProxy::Move(Mover mover) {
    const Vec3 position = _placed.pose.position;
    const bool wasPut = mover == Mover::Game && ((_body && _body->IsDynamic()) || Length(Travel()) > JumpDistance);
    if (wasPut || !IsPresent()) _origin = position;

    const Bounds box = _placed.Box();
    const Vec3 travel = Travel();
    _sweptBox = {glm::min(box.min, box.min - travel), glm::max(box.max, box.max - travel)};
    _world.index.Put(_entry, *this, GetLayer(), _sweptBox, travel);
    _restless = true;
}

void ColliderProxy::UpdateSolid(bool reshaped) {
    const bool wasSolid = std::exchange(_solid, IsPresent() && !collider.IsTrigger());
    if (reshaped) _fixture.reset();
    if (!_solid && !wasSolid) return;

    if (_body) {
        const Pose inBody = Pose::Of(_body->Object()).Inverse() * _placed.pose;
        if (!reshaped && IsSamePlace(inBody, _inBody)) return;
        _inBody = inBody;
        _body->Invalidate();
    } else if (_fixture) {
        _fixture->Place(_placed.pose);
    } else if (_solid) {
        _inBody = {};
        _fixture = std::make_unique<Solid>(_world.dynamics, std::vector{AsPart()}, _placed.pose, Solid::Options{});
    }
}

}  // namespace engine
