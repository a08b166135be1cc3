#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace engine {

/// For `EXPECT_THAT`: a point within `tolerance` of the given one.
MATCHER_P2(IsNearPoint, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, expected) <= tolerance;
}

inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsNearPoint(Vec3{x, y, z}, tolerance);
}

}  // namespace engine
