/*
 * Turns collider components into geometry for the physics simulation. An enabled collider owns a
 * `ColliderProxy`, which `Invalidate` notifies when a setting, the layer or the parent changes.
 * Each subclass answers `GeometryAt` with its shape at a given world scale, taking the scale's
 * absolute value where the shape is given by extents, so that mirrored objects work too.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/assets/models/model.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

float Largest(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

/// The points that reach furthest towards the faces, edges and corners of their bounding box.
std::vector<Vec3> OutermostPoints(const MeshData& mesh) {
    // Kept above zero, as a flat mesh would otherwise divide by zero below.
    const Vec3 size = glm::max(mesh.bounds.Size(), Vec3{ConvexShape::ThinnestExtent});
    std::vector<Vec3> corners;
    for (int i = 0; i < 27; ++i) {
        // Counts in base 3 through the directions of a 3x3x3 grid: 5 gives (1, 0, -1), and 13, the
        // centre, is skipped. Dividing by the size keeps a long side from outweighing the others.
        // The mesh must have at least one position.
        const Vec3 direction = Vec3{i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1} / size;
        if (direction == Vec3{0}) continue;
        const Vec3 corner = *std::max_element(mesh.positions.begin(), mesh.positions.end(), [&](Vec3 a, Vec3 b) {
            return glm::dot(a, direction) < glm::dot(b, direction);
        });
        // One point often wins several directions, so at most 26 different ones remain.
        if (std::find(corners.begin(), corners.end(), corner) == corners.end()) corners.push_back(corner);
    }
    return corners;
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::_trigger).Field("center", &Collider::_center);
}

// Defined here because the header only declares `ColliderProxy`, and destroying the `unique_ptr`
// needs the whole type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    _proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable() {
    _proxy.reset();
}

void Collider::Invalidate() {
    // A disabled collider has no proxy to notify.
    if (_proxy) _proxy->Invalidate();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->Get<Rigidbody>();
        // A disabled body is passed over, and the collider then belongs to the next enabled one
        // above.
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

SceneObject& Collider::BodyObject() const {
    const Ref<Rigidbody> body = AttachedBody();
    return body ? body->Object() : Object();
}

Bounds Collider::WorldBounds() const {
    return ColliderProxy::ShapeOf(*this).Box();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return ColliderProxy::ShapeOf(*this).ClosestPoint(point);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

Geometry BoxCollider::GeometryAt(Vec3 scale) const {
    // Half extents: a size of (2, 1, 1) at scale (-3, 1, 1) gives (3, 0.5, 0.5).
    return {Geometry::Kind::Box, glm::abs(_size * scale) / 2.f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

Geometry SphereCollider::GeometryAt(Vec3 scale) const {
    return {Geometry::Kind::Sphere, Vec3{_radius * Largest(glm::abs(scale))}};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

Geometry CapsuleCollider::GeometryAt(Vec3 scale) const {
    const int along = int(_direction);
    Vec3 across = glm::abs(scale);
    // Takes the lengthwise scale out and leaves zero there, so that only the other two count for
    // the radius. With the default sizes, scale (1, 3, 2) gives a half height of 3 and a radius of
    // 1.
    const float halfHeight = _height / 2 * std::exchange(across[along], 0);
    Vec3 extents{_radius * Largest(across)};
    // A capsule lower than it is wide becomes a sphere.
    extents[along] = std::max(extents[along], halfHeight);
    return {Geometry::Kind::Capsule, extents};
}

void ConvexCollider::Describe(Type<ConvexCollider>& type) {
    type.Base<Collider>().Field("model", &ConvexCollider::_model);
}

Geometry ConvexCollider::GeometryAt(Vec3 scale) const {
    if (_corners.empty()) {
        const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>();
        // An authored model wins over the renderer's; with neither, this stays empty and the next
        // line throws.
        const Asset<Model> model = _model || !renderer ? _model : renderer->model;
        if (!model || model->Mesh().positions.empty()) throw std::logic_error("a ConvexCollider has no model");
        _corners = OutermostPoints(model->Mesh());
    }
    // The corners are kept unscaled, so the search through the mesh serves every later scale.
    Geometry hull{Geometry::Kind::Hull, {}, _corners};
    for (Vec3& point : hull.points) point *= scale;
    return hull;
}

}  // namespace engine
