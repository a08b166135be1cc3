#pragma once

#include "framework/services/game_link.h"

namespace framework {

/// The numbers that lay a level out: the same level always draws the same sequence.
class RandomController {
public:
    /// Restarts the sequence from the level's seed, which is the count of completed levels.
    static void Seed() { *_random = RandomGenerator{std::uint64_t(GameLink::Current().levelSeed())}; }
    /// From `i` up to but not including `j`; `i` when they are equal.
    static int Range(int i, int j) { return _random->Range(i, j); }

private:
    static inline PerWorld<RandomGenerator> _random;
};

}  // namespace framework
