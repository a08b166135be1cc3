/*
 * Draws the starting values of particles and works out where they are at a later age. Spawn makes
 * the random choices once and stores them in a Particle; PositionAt and VelocityAt then depend on
 * nothing but that particle, its age and the emitter's settings. Changing gravity, drag or sway
 * therefore also shifts particles that are already in flight.
 */
#include "engine/particles/emitter.h"

#include "engine/assets/describe.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float SwayRate = 5;  ///< Radians a second.
constexpr float ShortestLoop = 0.01f;

struct Start {
    Vec3 position;
    Vec3 direction;
};

Start PickStart(const Emitter& emitter, RandomGenerator& random) {
    // Drawn for every shape, even those that do not use it, so it is always the first number taken
    // from the generator.
    const float bearing = random.Range(0.f, 2 * Pi);
    const Vec3 outwards{std::cos(bearing), std::sin(bearing), 0};
    switch (emitter.shape) {
        case EmitterShape::Sphere: {
            const Vec3 direction = random.OnUnitSphere();
            // Volume grows with the cube of the distance, so the cube root spreads particles
            // evenly. A draw of 0.125 lands at half the radius, within which an eighth of the
            // volume lies.
            return {direction * (emitter.radius * std::cbrt(random.Value())), direction};
        }
        case EmitterShape::Cone: {
            // The square root does the same for a disc: a draw of 0.25 lands half way out. The
            // tilt shares this fraction, so at 25 degrees a particle from there leans 12.5, and
            // one from the middle flies straight ahead.
            const float fromMiddle = std::sqrt(random.Value());
            const float tilt = emitter.angle * DegToRad * fromMiddle;
            return {outwards * (emitter.radius * fromMiddle),
                    outwards * std::sin(tilt) + axis::Forward * std::cos(tilt)};
        }
        case EmitterShape::Circle: return {outwards * emitter.radius, outwards};
        case EmitterShape::Box: break;
    }
    // Box ends up here. Taking away 0.5 centres it on the origin.
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * emitter.box, axis::Forward};
}

}  // namespace

Spread Spread::Read(const ContentNode& node, ContentReader& reader) {
    const auto ends = reader.Read<Vec2>(node);
    return {ends.x, ends.y};
}

void Emitter::Burst::Describe(Type<Burst>& type) {
    type.Required("at", &Burst::at).Required("count", &Burst::count);
}

void Emitter::Describe(Type<Emitter>& type) {
    type.Field("duration", &Emitter::duration)
        .Field("loop", &Emitter::loop)
        .Field("realTime", &Emitter::realTime)
        .Field("count", &Emitter::count)
        .Field("bursts", &Emitter::bursts)
        .Field("rate", &Emitter::rate)
        .Field("ratePerUnit", &Emitter::ratePerUnit)
        .Field("maxParticles", &Emitter::maxParticles)
        .Field("shape", &Emitter::shape)
        .Field("radius", &Emitter::radius)
        .Field("angle", &Emitter::angle)
        .Field("box", &Emitter::box)
        .Field("aim", &Emitter::aim)
        .Field("offset", &Emitter::offset)
        .Field("worldSpace", &Emitter::worldSpace)
        .Field("lifetime", &Emitter::lifetime)
        .Field("speed", &Emitter::speed)
        .Field("gravity", &Emitter::gravity)
        .Field("drag", &Emitter::drag)
        .Field("sway", &Emitter::sway)
        .Field("rotation", &Emitter::rotation)
        .Field("spin", &Emitter::spin)
        .Field("tumble", &Emitter::tumble)
        .Field("look", &Emitter::look)
        .Field("texture", &Emitter::texture)
        .Field("additive", &Emitter::additive)
        .Field("facing", &Emitter::facing)
        .Field("size", &Emitter::size)
        .Field("aspect", &Emitter::aspect)
        .Field("stretch", &Emitter::stretch)
        .Field("lift", &Emitter::lift)
        .Field("colors", &Emitter::colors)
        .Field("sizeOverLife", &Emitter::sizeOverLife)
        .Field("colorOverLife", &Emitter::colorOverLife)
        .Field("alphaOverLife", &Emitter::alphaOverLife)
        .Check(&Emitter::Check);
}

void Emitter::Check() const {
    if (loop && duration < ShortestLoop) throw std::invalid_argument("a looping emitter needs a duration");
    // The two ends may come in either order, so the smaller is tested. Drawing divides by the
    // lifetime.
    if (std::min(lifetime.least, lifetime.most) <= 0) throw std::invalid_argument("a lifetime must be above 0");
    for (const Burst& burst : bursts) {
        // With a duration of 0 no entry passes, so a burst at the start has to come from `count`.
        if (burst.at < 0 || burst.at >= duration) throw std::invalid_argument("a burst must lie within the duration");
    }
}

Particle Emitter::Spawn(const ParticleOrigin& origin, RandomGenerator& random) const {
    const Start start = PickStart(*this, random);
    // The initializers run in this order, so moving one changes what a given seed produces. `aim`
    // turns the shape but not `offset`, and `birth` keeps its default.
    return {.lifetime = lifetime.Draw(random),
            .position = origin.position + origin.rotation * (offset + aim * start.position) * origin.scale,
            .velocity = origin.rotation * (aim * start.direction) * (speed.Draw(random) * origin.scale),
            .scale = origin.scale,
            .size = size.Draw(random),
            .angle = rotation.Draw(random),
            .spin = spin.Draw(random),
            .phase = random.Range(0.f, 2 * Pi),
            .color = colors.empty() ? Color{} : colors[random.Range(0, int(colors.size()))]};
}

Vec3 Emitter::PositionAt(const Particle& particle, float age) const {
    // How far a unit of speed at birth, and a unit of steady acceleration, have carried it against the drag.
    const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
    // With drag 2 at age 1, `coasted` is about 0.43 and this about 0.28, against 1 and 0.5 without
    // drag.
    const float pulled = drag > 0 ? (age - coasted) / drag : age * age / 2;
    // The velocity was scaled at birth, but gravity is a plain setting and is scaled here.
    Vec3 position = particle.position + particle.velocity * coasted - axis::Up * (gravity * particle.scale * pulled);
    if (sway != 0) {
        // The sine is 0 at age 0, so a particle starts exactly where it was born. The phase varies
        // the rate between 0.7 and about 1.33 times SwayRate, and below it also picks the
        // horizontal direction.
        const float swing = sway * particle.scale * std::sin(age * SwayRate * (0.7f + particle.phase / 10));
        position += Vec3{std::cos(particle.phase), 0, std::sin(particle.phase)} * swing;
    }
    return position;
}

Vec3 Emitter::VelocityAt(const Particle& particle, float age) const {
    constexpr float Moment = 0.01f;
    // A difference over a short step takes in drag, gravity and sway without a formula of its own.
    return (PositionAt(particle, age + Moment) - PositionAt(particle, age)) / Moment;
}

}  // namespace engine
