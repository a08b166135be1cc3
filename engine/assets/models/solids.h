#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Shape;

/// The bare triangles of one solid, before it is placed and painted.
struct SolidMesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::array<std::uint32_t, 3>> triangles;  ///< Wound as in `MeshData`.
};

/// The shape's own solid, laid along its axis and tapered. Empty for a shape that is only a group.
SolidMesh BuildSolid(const Shape& shape, float bevel, int sides);

}  // namespace engine
