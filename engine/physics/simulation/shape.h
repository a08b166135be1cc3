#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/simulation/pose.h"

class btConvexShape;

namespace engine {

/// A collider's measures in world units.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Hull };

    Kind kind;
    Vec3 extents;                   ///< Half its size; a capsule lies along the longest.
    std::vector<Vec3> points = {};  ///< A hull has these instead.
};

/// A convex shape of one fixed size around the origin. Copies share it.
struct ConvexShape {
    static constexpr float ThinnestExtent = 0.002f;

    ConvexShape() = default;
    explicit ConvexShape(const Geometry& geometry);
    /// With radius 0, a point.
    static ConvexShape Sphere(float radius);

    std::shared_ptr<btConvexShape> bullet;
    Vec3 extents{0};
    Vec3 offset{0};  ///< Where its middle was in the geometry.
    Geometry::Kind kind = Geometry::Kind::Sphere;
};

/// Where a moving shape first touches another.
struct Impact {
    float fraction;  ///< Of the way; 0 when they touch from the start.
    Vec3 point;
    Vec3 normal;  ///< Towards the moving shape.
};

struct PlacedShape {
    ConvexShape shape;
    Pose pose;

    Bounds Box() const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Moves it, without turning, from one offset to another.
    std::optional<Impact> Cast(Vec3 from, Vec3 to, const PlacedShape& obstacle) const;
};

}  // namespace engine
