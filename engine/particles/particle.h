#pragma once

#include "engine/core/math.h"

namespace engine {

/// A particle as it was born. All else follows from its age, so nothing is simulated while nothing draws.
struct Particle {
    bool IsAlive(double now) const { return now < birth + lifetime; }

    double birth = 0;
    float lifetime = 1;
    Vec3 position{0};
    Vec3 velocity{0};
    float scale = 1;  ///< Of the system.
    float size = 1;
    float angle = 0;  ///< Degrees.
    float spin = 0;   ///< Degrees a second.
    float phase = 0;  ///< Radians; keeps particles from swaying and tumbling in step.
    Color color;
};

/// The placement from which particles are born.
struct ParticleOrigin {
    Vec3 position{0};
    Quat rotation;
    float scale = 1;
};

}  // namespace engine
