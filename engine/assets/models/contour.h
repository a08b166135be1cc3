#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A corner of an authored outline or profile.
struct ContourCorner {
    Vec2 position{0};
    float radius = 0;
};

/// A point of a contour. A hard corner is two points in one place with different normals.
struct ContourPoint {
    Vec2 position{0};
    Vec2 normal{0};
    Vec2 inset{0};  ///< The matching point of the contour shrunk by the bevel.
};

/// Twice the area, positive when the corners run anticlockwise.
float SignedArea(const std::vector<ContourCorner>& corners);

/// Rounds the corners of a line whose solid lies to its left. Sharp outer corners get at least the bevel as their
/// radius, and gentle ones are shaded smoothly.
std::vector<ContourPoint> RoundCorners(const std::vector<ContourCorner>& corners, float bevel, bool closed);

/// Fills an anticlockwise polygon, which may be concave, with anticlockwise triangles.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace engine
