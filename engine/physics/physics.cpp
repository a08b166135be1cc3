#include "engine/physics/physics.h"

#include <tuple>

#include "engine/physics/simulation/physics_world.h"

namespace engine {

namespace {

/// All that a sphere, or with radius 0 a point, touches along `ray`.
std::vector<RaycastHit> Cast(Ray ray, float radius, float distance, LayerMask layers) {
    const PlacedShape probe{ConvexShape::Sphere(radius), {ray.origin, Quat{}}};
    const Vec3 direction = Normalized(ray.direction);
    const Vec3 travel = direction * std::clamp(distance, 0.f, Physics::Unlimited);
    Bounds reach = probe.Box();
    reach.Add(Bounds{reach.min + travel, reach.max + travel});

    std::vector<std::pair<std::uint64_t, RaycastHit>> found;
    for (const ColliderProxy* proxy : PhysicsWorld::Current().CollidersNear(reach, layers)) {
        if (const auto impact = probe.Cast(Vec3{0}, travel, proxy->Shape())) {
            const float travelled = impact->fraction * Length(travel);
            found.push_back({proxy->Id(), {proxy->collider, impact->point, impact->normal, travelled}});
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.second.distance, a.first) < std::tie(b.second.distance, b.first);
    });

    std::vector<RaycastHit> hits;
    for (const auto& [id, hit] : found) hits.push_back(hit);
    return hits;
}

}  // namespace

LayerMask Physics::DefaultLayers() {
    return ~PhysicsWorld::Current().settings.hiddenFromQueries;
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float distance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, distance, layers);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float distance, LayerMask layers) {
    std::vector<RaycastHit> hits = Cast(ray, 0, distance, layers);
    std::erase_if(hits, [](const RaycastHit& hit) { return hit.distance == 0; });
    return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(Ray ray, float radius, float distance, LayerMask layers) {
    return Cast(ray, std::max(radius, 0.f), distance, layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<RaycastHit> hits = SphereCastAll({center}, radius, 0, layers);
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
        return Distance(a.point, center) < Distance(b.point, center);
    });

    std::vector<Ref<Collider>> colliders;
    for (const RaycastHit& hit : hits) colliders.push_back(hit.collider);
    return colliders;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    std::erase_if(a._ignored, [&](const Ref<Collider>& other) { return !other || other == &b; });
    std::erase_if(b._ignored, [&](const Ref<Collider>& other) { return other == &a; });
    if (ignore) a._ignored.emplace_back(b);
    a.Invalidate();
}

}  // namespace engine
