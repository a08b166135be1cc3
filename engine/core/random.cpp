/*
 * Derives integers, floats and directions from one 64-bit state that each draw advances, so an
 * added or dropped draw changes all later results.
 */
#include "engine/core/random.h"

#include "engine/core/per_world.h"

namespace engine {

namespace {
PerWorld<RandomGenerator> generator;
}

std::uint64_t RandomGenerator::Next() {
    // SplitMix64: neighbouring seeds, such as level numbers, still give unrelated sequences.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and cannot round up to 1.
    return float(Next() >> 40) / float(1 << 24);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float RandomGenerator::Range(float min, float max) {
    return Mix(min, max, Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Bands of equal height have equal area on a sphere, so a uniform height spreads the points
    // evenly instead of crowding the poles.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomGenerator& Random::Generator() {
    return *generator;
}

}  // namespace engine
