/*
 * Turns authored corners into contour points and fills polygons with triangles. RoundCorners
 * merges repeated corners, then hands all but the two ends of an open line to AddCorner, which
 * emits either one smooth point or an arc of points with normals and insets. The maths takes the
 * solid to lie left of the line, so a closed outline has to run anticlockwise; SignedArea tells
 * which way it runs. Triangulate expects the same direction and cuts off one corner at a time.
 */
#include "engine/assets/models/contour.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float SmoothTurn = 0.62f;  ///< Radians; a corner that turns less is part of a curve.
// A right angle turns 1.571, and 1.571 / 0.55 rounds up to 3 segments.
constexpr float ArcStep = 0.55f;     ///< Radians for each segment of an authored corner radius.
constexpr float Tiny = 1e-9f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Turns the edge a quarter clockwise: an edge along (1, 0) has its solid above it and gives (0,
// -1). An edge without length has no direction and would give NaN.
Vec2 Outward(Vec2 edge) {
    return glm::normalize(Vec2{edge.y, -edge.x});
}

Vec2 Rotated(Vec2 v, float angle) {
    return v * std::cos(angle) + Vec2{-v.y, v.x} * std::sin(angle);
}

void AddCorner(std::vector<ContourPoint>& points, Vec2 before, const ContourCorner& corner, Vec2 after, float bevel) {
    const Vec2 at = corner.position;
    const Vec2 normalIn = Outward(at - before);
    const Vec2 normalOut = Outward(after - at);
    const float turn = std::atan2(Cross(normalIn, normalOut), glm::dot(normalIn, normalOut));
    const Vec2 middle = Rotated(normalIn, turn / 2);
    // Moving by this vector shifts both edges by one unit, so it is 1.41 long at a right angle.
    // The floor of 0.2 limits it to 5 where the line almost doubles back.
    const Vec2 mitre = middle / std::max(std::cos(turn / 2), 0.2f);
    const Vec2 inset = at - mitre * bevel;

    // The 0.01 limit also catches a straight corner that has a radius: it would get 0 segments
    // below and divide by zero.
    if (std::abs(turn) < SmoothTurn && (corner.radius <= 0 || std::abs(turn) < 0.01f)) {
        // The longer edge decides, so that a long flat face stays flat.
        const Vec2 normal = normalIn * glm::distance(at, before) + normalOut * glm::distance(at, after);
        points.push_back({at, glm::normalize(normal), inset});
        return;
    }

    const float room = std::min(glm::distance(at, before), glm::distance(at, after)) / 2;
    const float wanted = turn > 0 ? std::max(corner.radius, bevel) : corner.radius;
    // An arc uses up radius * tan(turn / 2) of both edges. Limiting that to half the shorter edge
    // keeps neighbouring arcs apart: edges of 2 and 4 at a right angle allow a radius of 1. The
    // sign follows the turn, which puts the centre of an inner corner outside the solid.
    const float radius = std::copysign(std::min(wanted, room / std::tan(std::abs(turn) / 2)), turn);
    const Vec2 centre = at - mitre * radius;
    const int segments = corner.radius > 0 ? static_cast<int>(std::ceil(std::abs(turn) / ArcStep)) : 1;
    // Shrinking an arc by more than its radius would turn it inside out, so all its points share
    // the mitred corner instead.
    const bool insetIsSharp = radius >= 0 && radius <= bevel;
    for (int i = 0; i <= segments; ++i) {
        const Vec2 normal = Rotated(normalIn, turn * static_cast<float>(i) / static_cast<float>(segments));
        const Vec2 position = centre + normal * radius;
        points.push_back({position, normal, insetIsSharp ? inset : position - normal * bevel});
    }
}

bool Contains(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

}  // namespace

float SignedArea(const std::vector<ContourCorner>& corners) {
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        area += Cross(corners[i].position, corners[(i + 1) % corners.size()].position);
    }
    return area;
}

std::vector<ContourPoint> RoundCorners(const std::vector<ContourCorner>& authored, float bevel, bool closed) {
    const auto samePlace = [](const ContourCorner& a, const ContourCorner& b) {
        return glm::distance(a.position, b.position) < 1e-6f;
    };
    std::vector<ContourCorner> corners = authored;
    // Neighbours in one place would form an edge without length, whose normal is NaN.
    corners.erase(std::unique(corners.begin(), corners.end(), samePlace), corners.end());
    if (closed && corners.size() > 1 && samePlace(corners.front(), corners.back())) corners.pop_back();

    std::vector<ContourPoint> points;
    const std::size_t count = corners.size();
    if (count < 2) return points;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 at = corners[i].position;
        const Vec2 before = corners[(i + count - 1) % count].position;
        const Vec2 after = corners[(i + 1) % count].position;
        if (!closed && i == 0) {
            // The end of an open line has one edge to take its normal from, and is not inset.
            points.push_back({at, Outward(after - at), at});
        } else if (!closed && i + 1 == count) {
            points.push_back({at, Outward(at - before), at});
        } else {
            AddCorner(points, before, corners[i], after, bevel);
        }
    }
    return points;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0u);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<std::uint32_t, 3>& corner) {
        const Vec2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
        // An ear is a convex corner with no other point inside it or on its edges. Points that
        // share a place with one of its corners are passed over, since a repeated point would
        // otherwise block the ear for good.
        return Cross(b - a, c - b) > Tiny && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                   const Vec2 point = polygon[other];
                   return point != a && point != b && point != c && Contains(a, b, c, point);
               });
    };

    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
        if (ear < left.size()) {
            triangles.push_back(cornerAt(ear));
        } else {
            ear = 0;  // What is left has no area or crosses itself; dropping a corner guarantees an end.
        }
        // One corner goes in each round, so n corners take n - 2 rounds. The entries are indices
        // into the polygon and stay valid as the list shrinks.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace engine
