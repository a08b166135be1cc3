#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

/// One seed gives one sequence, on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 up to but not including 1.
    float Value();
    /// From `min` up to but not including `max`; `min` when `max` is not above it.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// The current world's random numbers, for everything that affects play.
class Random {
public:
    static RandomGenerator& Generator();

    static float Value() { return Generator().Value(); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }

    /// One of `items`; throws when there is none.
    template <class List>
    static auto Pick(const List& items) {
        return items.at(Range(0, int(std::size(items))));
    }
};

}  // namespace engine
