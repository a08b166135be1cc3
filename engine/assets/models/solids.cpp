/*
 * Builds the triangles of a shape's single solid. Boxes and outlines are extruded, tubes are swept
 * along their path, a plane is one cap, and the rest are profiles turned about the axis.
 * BuildSolid chooses the axis, has BuildAlongZ build along z, tapers the result and only then lays
 * it along the axis. Most builders add whole rings of vertices and join them with JoinRings, which
 * takes all vertices present as rings, so caps have to come after it.
 */
#include "engine/assets/models/solids.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/models/contour.h"
#include "engine/assets/models/shape.h"

// Every solid is built along z, and then laid along its own axis.

namespace engine {
namespace {

using Axis = Shape::Axis;
// The bevels at both ends take at most 0.9 of the thickness, so a strip of the side is left
// between them.
constexpr float LargestBevel = 0.45f;  ///< Of a solid's thickness.

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

std::uint32_t AddVertex(SolidMesh& solid, Vec3 position, Vec3 normal) {
    solid.positions.push_back(position);
    solid.normals.push_back(normal);
    return static_cast<std::uint32_t>(solid.positions.size() - 1);
}

/// Leaves out triangles without area, such as those at a pole or across a hard corner.
void AddTriangle(SolidMesh& solid, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 ab = solid.positions[b] - solid.positions[a];
    const Vec3 ac = solid.positions[c] - solid.positions[a];
    const float longest = std::max(glm::length(ab), glm::length(ac));
    // The cross product divided by the longer edge is the triangle's height over that edge, so
    // slivers thinner than about a millionth of a unit are dropped, whatever their length.
    if (glm::length(glm::cross(ab, ac)) > 1e-6f * longest && longest > 1e-6f) solid.triangles.push_back({a, b, c});
}

/// Joins all vertices so far, taken as rings of equal length that each run anticlockwise and follow one another in z.
void JoinRings(SolidMesh& solid, std::size_t ringLength, bool closed) {
    const auto length = static_cast<std::uint32_t>(ringLength);
    // The last ring has none above it to join. Three closed rings of 4 vertices make 2 bands of 4
    // quads, or 16 triangles.
    for (std::uint32_t ring = 0; ring + length < solid.positions.size(); ring += length) {
        // An open ring has one quad fewer, as its last vertex does not join back to its first.
        for (std::uint32_t i = 0; i < (closed ? length : length - 1); ++i) {
            const std::uint32_t a = ring + i, b = ring + (i + 1) % length;
            AddTriangle(solid, a, b, b + length);
            AddTriangle(solid, a, b + length, a + length);
        }
    }
}

// The cap gets vertices of its own because its normals differ from those of the sides. Triangulate
// counts from 0 within the polygon, so its indices are moved up by the number of vertices already
// there. A cap that faces down swaps two corners to turn its triangles over.
void AddCap(SolidMesh& solid, const std::vector<Vec2>& polygon, float z, float facing) {
    const auto first = static_cast<std::uint32_t>(solid.positions.size());
    for (Vec2 point : polygon) AddVertex(solid, {point, z}, {0, 0, facing});
    for (auto [a, b, c] : Triangulate(polygon)) {
        if (facing < 0) std::swap(b, c);
        AddTriangle(solid, first + a, first + b, first + c);
    }
}

SolidMesh Extrude(std::vector<ContourCorner> corners, float depth, float bevel) {
    // Content may list an outline either way round. Run clockwise, its normals would point into
    // the solid and Triangulate would find no proper ears.
    if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
    bevel = std::min(bevel, depth * LargestBevel);
    const std::vector<ContourPoint> contour = RoundCorners(corners, bevel, true);
    const float half = depth / 2;

    SolidMesh solid;
    const auto addSideRing = [&](float z) {
        for (const ContourPoint& point : contour) AddVertex(solid, {point.position, z}, {point.normal, 0});
    };
    const auto addRimRing = [&](float facing) {
        for (const ContourPoint& point : contour) AddVertex(solid, {point.inset, half * facing}, {0, 0, facing});
    };
    // Rings go from bottom to top, as JoinRings needs. A depth of 2 with a bevel of 0.1 puts them
    // at -1, -0.9, 0.9 and 1. The rim rings carry the cap's normal and the side rings the side's,
    // so the shading runs smoothly across the bevel.
    if (bevel > 0) addRimRing(-1);
    addSideRing(bevel - half);
    addSideRing(half - bevel);
    if (bevel > 0) addRimRing(1);
    JoinRings(solid, contour.size(), true);

    std::vector<Vec2> cap;
    for (const ContourPoint& point : contour) {
        // The points of a sharp inset corner share one place, and the cap needs that place once.
        if (cap.empty() || glm::distance(cap.back(), point.inset) > 1e-6f) cap.push_back(point.inset);
    }
    AddCap(solid, cap, -half, -1);
    AddCap(solid, cap, half, 1);
    return solid;
}

std::vector<ContourCorner> Rectangle(Vec2 size, float radius) {
    const Vec2 half = size / 2.0f;
    return {{-half, radius}, {{half.x, -half.y}, radius}, {half, radius}, {{-half.x, half.y}, radius}};
}

SolidMesh Revolve(const std::vector<ContourPoint>& profile, int sides, float arc) {
    const bool closed = arc >= 360;
    // An open arc gets its share of the sides, rounded up: 16 sides over 90 degrees make 4 steps.
    // It then needs 5 vertices in a ring, while a full circle wraps round to its first.
    const int steps = closed ? sides : std::max(1, static_cast<int>(std::ceil(static_cast<float>(sides) * arc / 360)));
    const int ringLength = closed ? steps : steps + 1;
    // Half a step round, so that a solid of four or eight sides stands square to the axes.
    const float start = closed ? Pi / static_cast<float>(sides) : 0;

    SolidMesh solid;
    for (const ContourPoint& point : profile) {
        for (int i = 0; i < ringLength; ++i) {
            const Vec2 out = OnCircle(start + glm::radians(arc) * Fraction(i, steps));
            // In a profile x is the distance from the axis and y the height, which becomes z here.
            AddVertex(solid, {out * point.position.x, point.position.y}, {out * point.normal.x, point.normal.y});
        }
    }
    JoinRings(solid, static_cast<std::size_t>(ringLength), closed);
    return solid;
}

void AddArc(std::vector<ContourPoint>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(from + (to - from) * Fraction(i, steps));
        // The inset stays empty because Revolve does not read it.
        profile.push_back({centre + normal * radius, normal, {}});
    }
}

/// The profile of a sphere, capsule, torus, cylinder or lathe.
std::vector<ContourPoint> Profile(const Shape& shape, const std::vector<ContourCorner>& lathe, float bevel, int sides) {
    std::vector<ContourPoint> profile;
    if (shape.sphere) {
        // A unit sphere; BuildAlongZ stretches it to its radii afterwards.
        AddArc(profile, {0, 0}, 1, -Pi / 2, Pi / 2, std::max(2, (sides + 1) / 2));
    } else if (shape.capsule) {
        const float radius = shape.capsule->x;
        // The length includes both round ends: a radius of 0.5 and a length of 2 put the arc
        // centres at -0.5 and 0.5. If the length is under two radii, the centres meet and a sphere
        // is left. The gap between the two arcs becomes the straight wall.
        const float straight = std::max(0.0f, shape.capsule->y / 2 - radius);
        AddArc(profile, {0, -straight}, radius, -Pi / 2, 0, (sides + 3) / 4);
        AddArc(profile, {0, straight}, radius, 0, Pi / 2, (sides + 3) / 4);
    } else if (shape.torus) {
        // The last point falls on the first, which closes the tube of the ring without a wrap in
        // the profile.
        AddArc(profile, {shape.torus->x, 0}, shape.torus->y, 0, 2 * Pi, std::max(4, sides / 2));
    } else if (!shape.cylinder.empty()) {
        const float half = shape.cylinder[1] / 2;
        const float top = shape.cylinder.size() > 2 ? shape.cylinder[2] : shape.cylinder[0];
        // Starting and ending on the axis closes both ends with a disc. A cone with a top radius
        // of 0 repeats its last corner, which RoundCorners merges.
        profile = RoundCorners({{{0, -half}}, {{shape.cylinder[0], -half}}, {{top, half}}, {{0, half}}}, bevel, false);
    } else {
        profile = RoundCorners(lathe, bevel, false);
    }
    return profile;
}

SolidMesh Sweep(const std::vector<Shape::Numbers>& path, int sides) {
    const auto pointAt = [&](std::size_t i) { return Vec3{path[i][0], path[i][1], path[i][2]}; };
    SolidMesh solid;
    Vec3 right{0};
    float radius = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool first = i == 0, last = i + 1 == path.size();
        const Vec3 at = pointAt(i);
        const Vec3 in = first ? Vec3{0} : glm::normalize(at - pointAt(i - 1));
        const Vec3 out = last ? Vec3{0} : glm::normalize(pointAt(i + 1) - at);
        // At a bend this is the direction halfway between both pieces, so the ring is shared
        // evenly. At either end one of the two is zero and the other decides.
        const Vec3 along = glm::normalize(in + out);
        // The starting direction must not run along the path, or nothing would be left of it once
        // that part is taken out below.
        if (first) right = std::abs(along.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        // Carrying the last frame forward keeps the tube from twisting.
        right = glm::normalize(right - along * glm::dot(right, along));
        // In this order the ring runs anticlockwise as seen from ahead, which JoinRings relies on
        // to wind triangles outwards.
        const Vec3 up = glm::cross(along, right);
        if (path[i].size() > 3) radius = path[i][3];

        // A tip is a full ring of size 0, so all rings keep the same length. AddTriangle drops the
        // triangles that collapse there. With no direction out from the centre, the tip takes the
        // given normal.
        const auto addRing = [&](Vec3 centre, float size, Vec3 tipNormal) {
            for (int side = 0; side < sides; ++side) {
                const Vec2 round = OnCircle(2 * Pi * Fraction(side, sides));
                const Vec3 normal = right * round.x + up * round.y;
                AddVertex(solid, centre + normal * size, size > 0 ? normal : tipNormal);
            }
        };
        // The closing tip stands 0.6 radii past the end of the path: a radius of 0.5 makes the
        // tube 0.3 longer at this end.
        if (first) addRing(at - along * radius * 0.6f, 0, -along);
        addRing(at, radius, along);
        if (last) addRing(at + along * radius * 0.6f, 0, along);
    }
    JoinRings(solid, static_cast<std::size_t>(sides), true);
    return solid;
}

std::vector<ContourCorner> Corners(const std::vector<Shape::Numbers>& points, float radius) {
    std::vector<ContourCorner> corners;
    for (const Shape::Numbers& point : points) {
        // A third number is the corner's own radius and replaces the shared one, even when it is
        // 0.
        corners.push_back({{point[0], point[1]}, point.size() > 2 ? point[2] : radius});
    }
    return corners;
}

/// Swaps z with the axis. It is its own inverse, and reflects unless the axis is z.
Vec3 Along(Axis axis, Vec3 v) {
    if (axis == Axis::x) return {v.z, v.y, v.x};
    if (axis == Axis::y) return {v.x, v.z, v.y};
    return v;
}

// Needs at least one vertex, as it reads the lowest and highest; BuildSolid returns before this
// for an empty solid.
void Taper(SolidMesh& solid, Vec2 taper) {
    const auto [low, high] =
        std::minmax_element(solid.positions.begin(), solid.positions.end(), [](Vec3 a, Vec3 b) { return a.z < b.z; });
    const float start = low->z;
    // The change in size for each unit of height. From z = -1 to 1 with a taper of 0.5 it is
    // -0.25, so the factor is 0.75 halfway and 0.5 at the top. The floor keeps a plane, which has
    // no height, from dividing by zero.
    const Vec2 slope = (taper - 1.0f) / std::max(high->z - start, 1e-6f);
    for (std::size_t i = 0; i < solid.positions.size(); ++i) {
        const Vec2 across{solid.positions[i]};
        // Kept above zero because the normals are divided by it when a solid tapers to a point.
        const Vec2 factor = glm::max(1.0f + slope * (solid.positions[i].z - start), 1e-3f);
        const Vec2 normal = Vec2{solid.normals[i]} / factor;
        // Normals take the inverse of the stretch, and the slope tilts them. On a straight wall at
        // x = 1, with a slope of -0.25 and a factor of 0.75, (1, 0, 0) becomes (1.33, 0, 0.33)
        // before normalizing, so it leans up as a narrowing wall should.
        solid.normals[i] = glm::normalize(Vec3{normal, solid.normals[i].z - glm::dot(normal, across * slope)});
        solid.positions[i] = {across * factor, solid.positions[i].z};
    }
}

SolidMesh BuildAlongZ(const Shape& shape, Axis axis, float bevel, int sides) {
    if (shape.box) {
        // Puts the size along the axis into z: a box of 1, 2, 3 along y becomes 1, 3, 2. The bevel
        // is limited by the two sides here and by the depth in Extrude, so all three count.
        const Vec3 size = Along(axis, *shape.box);
        bevel = std::min(bevel, std::min(size.x, size.y) * LargestBevel);
        return Extrude(Rectangle(Vec2{size}, shape.round), size.z, bevel);
    }
    if (!shape.outline.empty()) return Extrude(Corners(shape.outline, shape.round), shape.depth, bevel);
    if (!shape.tube.empty()) return Sweep(shape.tube, sides);
    if (shape.plane) {
        std::vector<Vec2> polygon;
        for (const ContourCorner& corner : Rectangle(*shape.plane, 0)) polygon.push_back(corner.position);
        SolidMesh solid;
        AddCap(solid, polygon, 0, 1);
        return solid;
    }

    // A shape without a solid also gets here. Its lathe is empty, so the profile and the mesh are
    // empty too, and BuildSolid returns nothing.
    SolidMesh solid = Revolve(Profile(shape, Corners(shape.lathe, 0), bevel, sides), sides, shape.arc);
    if (shape.sphere) {
        const Vec3 radii = Along(axis, *shape.sphere);
        for (Vec3& position : solid.positions) position *= radii;
        // Dividing by the radii keeps normals square to the stretched surface; multiplying would
        // tilt them the wrong way.
        for (Vec3& normal : solid.normals) normal = glm::normalize(normal / glm::max(radii, 1e-6f));
    }
    return solid;
}

}  // namespace

SolidMesh BuildSolid(const Shape& shape, float bevel, int sides) {
    const bool drawnFromTheFront = !shape.outline.empty() || !shape.tube.empty();
    const Axis axis = shape.axis.value_or(drawnFromTheFront ? Axis::z : Axis::y);
    SolidMesh solid = BuildAlongZ(shape, axis, bevel, sides);
    if (solid.triangles.empty()) return {};

    // Taper works along z, so it has to come before the solid is laid along its axis.
    if (shape.taper != Vec2{1}) Taper(solid, shape.taper);
    for (Vec3& position : solid.positions) position = Along(axis, position);
    for (Vec3& normal : solid.normals) normal = Along(axis, normal);
    // Swapping two coordinates mirrors the solid, which turns its triangles inside out; swapping
    // two corners turns them back.
    if (axis != Axis::z) {
        for (auto& triangle : solid.triangles) std::swap(triangle[1], triangle[2]);
    }
    return solid;
}

}  // namespace engine
