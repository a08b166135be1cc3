#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The volume that a projection takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[axis * 2] = rows[3] + rows[axis];
            _planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const {
        const Vec3 center = bounds.Center();
        const Vec3 extents = bounds.Extents();
        return std::all_of(_planes.begin(), _planes.end(), [&](const Vec4& plane) {
            const Vec3 normal{plane};
            return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
