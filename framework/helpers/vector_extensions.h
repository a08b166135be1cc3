#pragma once

#include "framework/prelude.h"

namespace framework::VectorExtensions {

/// A point of a ring, at a whole number of degrees. Uniform in the radius, so denser towards the inner edge.
inline Vec2 RandomInsideAnnulus(float lowerBound, float upperBound) {
    const float radius = Random::Range(lowerBound, upperBound);
    const float angle = float(Random::Range(0, 360)) * DegToRad;
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

// Copies with one component replaced.

auto X(auto vector, float v) {
    vector.x = v;
    return vector;
}
auto Y(auto vector, float v) {
    vector.y = v;
    return vector;
}
auto Z(auto vector, float v) {
    vector.z = v;
    return vector;
}
inline Vec4 W(Vec4 vector, float v) {
    vector.w = v;
    return vector;
}

}  // namespace framework::VectorExtensions
