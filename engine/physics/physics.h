#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The object of the collider's body, or its own when it has none.
    SceneObject& Object() const { return collider->BodyObject(); }
};

/// Questions to the current world's colliders, triggers included, as they stand at this moment. Lists come nearest
/// first. A ray's direction may have any length.
class Physics {
public:
    static constexpr float Unlimited = 10'000;

    /// What a query looks at unless told otherwise: all but shots and loose pieces.
    static LayerMask DefaultLayers();

    /// A ray does not see a collider that it starts in.
    static std::optional<RaycastHit> Raycast(Ray ray, float distance = Unlimited, LayerMask layers = DefaultLayers());
    static std::vector<RaycastHit> RaycastAll(Ray ray, float distance = Unlimited, LayerMask layers = DefaultLayers());
    /// All that a sphere touches on its way; what it touches from the start has the distance 0.
    static std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float distance,
                                                 LayerMask layers = DefaultLayers());
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = DefaultLayers());

    /// Keeps two colliders from noticing each other.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
};

}  // namespace engine
