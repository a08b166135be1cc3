/*
 * Builds Bullet's convex shapes from geometry and answers boxes, closest points and casts for
 * placed ones. Both the closest point and the cast rest on `Separate`, which measures the gap
 * between two shapes. A cast first clips its lane against a box around the obstacle, then moves
 * forward gap by gap until the shapes touch or can no longer meet.
 */
#include "engine/physics/simulation/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

namespace {

constexpr float TouchingGap = 0.001f;
constexpr float HullMargin = 0.01f;
/// A cast starts this far outside the obstacle's box, where the direction to its surface is still well defined.
constexpr float RunUp = 0.05f;
constexpr int MaxAdvances = 32;

std::shared_ptr<btConvexShape> MakeCapsule(Vec3 extents) {
    // The smallest extent is the radius, and Bullet's height leaves out the caps. Extents of 0.5,
    // 1, 0.5 give radius 0.5 and height 2 * (1 - 0.5) = 1, so 2 from end to end. Equal extents
    // give height 0, a sphere.
    const float radius = std::min({extents.x, extents.y, extents.z});
    if (extents.x > radius) return std::make_shared<btCapsuleShapeX>(radius, 2 * (extents.x - radius));
    if (extents.z > radius) return std::make_shared<btCapsuleShapeZ>(radius, 2 * (extents.z - radius));
    return std::make_shared<btCapsuleShape>(radius, 2 * (extents.y - radius));
}

std::shared_ptr<btConvexShape> MakeHull(const std::vector<Vec3>& points, Vec3 middle) {
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(HullMargin);
    // `false` puts off the box, which is then computed once for all points.
    for (const Vec3& point : points) hull->addPoint(ToBullet(point - middle), false);
    hull->recalcLocalAabb();
    return hull;
}

struct Separation {
    float gap;    ///< Below 0 when they overlap.
    Vec3 point;   ///< On the second shape.
    Vec3 normal;  ///< Towards the first.
};

/// Bullet's shapes are a core with a rounded margin around it. Empty when even the cores overlap.
std::optional<Separation> Separate(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                                   const btTransform& atB) {
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, btVector3{0, 1, 0}, cores)) return std::nullopt;
    // Bullet gives this normal in the first shape's own axes, but the witness points in the common
    // space.
    const Vec3 normal = FromBullet(atA.getBasis() * cores.normal);
    // Cores 0.05 apart with margins of 0.04 each have a gap of -0.03: the shapes overlap although
    // the cores do not.
    return Separation{cores.distance - a.getMargin() - b.getMargin(),
                      FromBullet(cores.witnesses[1]) + normal * b.getMargin(), normal};
}

/// The first fraction of `travel` at which a point from `start` is within the box of `extents` around the origin.
std::optional<float> EnterBox(Vec3 start, Vec3 travel, Vec3 extents) {
    // Narrows the span of `travel` axis by axis to the part inside the box. On one axis, start -3,
    // travel 4 and extent 1 give 0.5 to 1, so it enters at 0.5. A start inside gives 0.
    float enter = 0;
    float leave = 1;
    for (int i = 0; i < 3; ++i) {
        // Without movement on this axis there is nothing to divide by: the point is within the
        // slab all the way or not at all.
        if (travel[i] == 0) {
            if (std::abs(start[i]) > extents[i]) return std::nullopt;
            continue;
        }
        const float low = (-extents[i] - start[i]) / travel[i];
        const float high = (extents[i] - start[i]) / travel[i];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional{enter} : std::nullopt;
}

Vec3 TurnedExtents(const PlacedShape& placed) {
    const Vec3 extents = placed.shape.extents;
    if (placed.shape.kind == Geometry::Kind::Sphere) return extents;
    const glm::mat3 axes = glm::mat3_cast(placed.pose.rotation);
    // Half the size of the upright box around the turned one. A cube of extents 1, turned 45
    // degrees about z, reaches 1.41 along x and y.
    return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
}

}  // namespace

ConvexShape::ConvexShape(const Geometry& geometry)
    : extents(glm::max(geometry.extents, Vec3{ThinnestExtent})), kind(geometry.kind) {
    switch (kind) {
        case Geometry::Kind::Box: bullet = std::make_shared<btBoxShape>(ToBullet(extents)); break;
        case Geometry::Kind::Sphere: bullet = std::make_shared<btSphereShape>(extents.x); break;
        case Geometry::Kind::Capsule: bullet = MakeCapsule(extents); break;
        case Geometry::Kind::Hull:
            Bounds bounds;
            for (const Vec3& point : geometry.points) bounds.Add(point);
            // The hull is built around the middle of its points, so that its box is symmetric
            // about the pose like those of the other kinds; `offset` keeps where that middle was.
            offset = bounds.Center();
            // Bullet's margin rounds the hull outwards beyond its points.
            extents = bounds.Extents() + HullMargin;
            bullet = MakeHull(geometry.points, offset);
            break;
    }
}

ConvexShape ConvexShape::Sphere(float radius) {
    ConvexShape sphere;
    sphere.bullet = std::make_shared<btSphereShape>(radius);
    sphere.extents = Vec3{radius};
    return sphere;
}

Bounds PlacedShape::Box() const {
    const Vec3 extents = TurnedExtents(*this);
    return {pose.position - extents, pose.position + extents};
}

Vec3 PlacedShape::ClosestPoint(Vec3 point) const {
    // The point is a sphere of radius 0, taken relative to the shape's position. When it lies on
    // or in the shape there is no positive gap, and it is returned unchanged.
    const auto separation = Separate(btSphereShape{0}, ToBullet(Pose{point - pose.position, Quat{}}), *shape.bullet,
                                     ToBullet(Pose{Vec3{0}, pose.rotation}));
    return separation && separation->gap > 0 ? pose.position + separation->point : point;
}

// Conservative advancement: the gap between two convex shapes can be crossed without missing their first touch.
std::optional<Impact> PlacedShape::Cast(Vec3 from, Vec3 to, const PlacedShape& obstacle) const {
    // Measured from the obstacle, the numbers are as exact at the end of the lane as at its start.
    const Vec3 start = pose.position - obstacle.pose.position + from;
    const Vec3 travel = to - from;
    // Adding both extents lets the moving shape be treated as a point. A lane that misses this box
    // needs no distance queries.
    const auto enter = EnterBox(start, travel, TurnedExtents(*this) + TurnedExtents(obstacle) + RunUp);
    if (!enter) return std::nullopt;

    btTransform moving = ToBullet(pose);
    const btTransform standing = ToBullet(Pose{Vec3{0}, obstacle.pose.rotation});
    // This point and normal are what the caller gets if the cores already overlap at the first
    // look.
    Impact impact{*enter, pose.position + from, -Normalized(travel)};
    for (int i = 0; i < MaxAdvances; ++i) {
        moving.setOrigin(ToBullet(start + travel * impact.fraction));
        const auto separation = Separate(*shape.bullet, moving, *obstacle.shape.bullet, standing);
        // The cores overlap, so no new point or normal can be had; those of the advance before are
        // kept.
        if (!separation) return impact;

        impact.point = obstacle.pose.position + separation->point;
        impact.normal = separation->normal;
        if (separation->gap < TouchingGap) return impact;

        // How far the whole travel closes in along the normal. With an approach of 4 and a gap of
        // 1 at fraction 0.5, 2 is still to come, so the fraction grows by 1/4 to 0.75.
        const float approach = -glm::dot(travel, separation->normal);
        // Also catches an approach of 0 or less, as the gap is positive here. The division below
        // therefore has a positive divisor, and the fraction stays within 1.
        if (separation->gap > approach * (1 - impact.fraction)) return std::nullopt;
        impact.fraction += separation->gap / approach;
    }
    return std::nullopt;
}

}  // namespace engine
