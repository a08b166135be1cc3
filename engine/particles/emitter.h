#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_looks.h"

namespace engine {

/// A number that is drawn anew for each particle. In content it is one number, or `[least, most]`.
struct Spread {
    static Spread Read(const ContentNode& node, ContentReader& reader);

    float Draw(RandomGenerator& random) const { return Mix(least, most, random.Value()); }

    float least = 0;
    float most = 0;
};

ENGINE_ENUM(EmitterShape,
            Sphere,  // outwards, from inside `radius`
            Cone,    // up to `angle` from forward, from a disc of `radius`
            Circle,  // outwards at right angles to forward, from the rim of `radius`
            Box      // forward, from inside `box`
);

ENGINE_ENUM(ParticleFacing, Camera,
            Velocity,  // faces the camera, and its top points the way it flies
            Ground     // lies flat
);

/// How a particle system makes its particles and what they look like. Lengths are in the system's own units.
struct Emitter {
    struct Burst {
        static void Describe(Type<Burst>& type);

        float at = 0;  ///< Seconds into the cycle.
        int count = 1;
    };

    static void Describe(Type<Emitter>& type);
    void Check() const;

    Particle Spawn(const ParticleOrigin& origin, RandomGenerator& random) const;
    /// In the space that it was born in.
    Vec3 PositionAt(const Particle& particle, float age) const;
    Vec3 VelocityAt(const Particle& particle, float age) const;

    // When

    float duration = 0;  ///< Seconds of one cycle. It may be 0 for bursts at the start alone.
    bool loop = false;
    bool realTime = false;
    int count = 0;  ///< A burst at the start of each cycle.
    std::vector<Burst> bursts;
    float rate = 0;         ///< Particles a second.
    float ratePerUnit = 0;  ///< Particles for each unit that the system moves.
    int maxParticles = 200;

    // Where

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;  ///< Degrees.
    Vec3 box{1};
    Quat aim;                ///< Turns the shape, and leaves the object free for its owner to place.
    Vec3 offset{0};          ///< Moves the shape.
    bool worldSpace = true;  ///< Otherwise the particles move with the object.

    // Motion

    Spread lifetime{1, 1};
    Spread speed;
    float gravity = 0;  ///< Downward acceleration; below 0 they rise.
    float drag = 0;     ///< They lose about two thirds of their speed in 1 / `drag` seconds.
    float sway = 0;     ///< How far they wander from side to side.
    Spread rotation;    ///< Degrees.
    Spread spin;        ///< Degrees a second.
    float tumble = 0;   ///< Turns a second about their upright axis, like a tossed coin.

    // Look

    ParticleLook look = ParticleLook::Soft;
    Asset<Texture> texture;  ///< Takes the place of `look`.
    bool additive = false;
    ParticleFacing facing = ParticleFacing::Camera;
    Spread size{0.3f, 0.3f};    ///< Width.
    float aspect = 1;           ///< Height over width.
    float stretch = 0;          ///< Seconds of its flight that are added to its height.
    float lift = 0;             ///< Drawn this much nearer to the camera, so that surfaces do not cut through it.
    std::vector<Color> colors;  ///< Each particle takes one; white when there are none.
    Curve<float> sizeOverLife;
    Curve<Color> colorOverLife;
    Curve<float> alphaOverLife;
};

}  // namespace engine
