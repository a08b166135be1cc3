#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera;

/// The box that the sun's shadow map covers.
struct ShadowFit {
    Mat4 viewProjection;
    float texelSize = 0;  ///< World units.
};

/// Fits the box round what `camera` sees within its shadow distance. The box moves by whole texels, so shadows do not
/// shimmer while the camera travels.
ShadowFit FitShadows(const Camera& camera, Quat sunRotation, int mapSize);

}  // namespace engine
