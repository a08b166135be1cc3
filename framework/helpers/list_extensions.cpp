#include "framework/helpers/list_extensions.h"

#include "engine/scene/world.h"

namespace framework::ListExtensions {
namespace {

struct ListRandom {
    RandomGenerator rng{~World::Current().Seed()};  ///< Inverted, so that it does not echo the world's own numbers.
};
PerWorld<ListRandom> state;

}  // namespace

RandomGenerator& Generator(int randomSeed) {
    if (randomSeed != 0) state->rng = RandomGenerator{std::uint64_t(randomSeed)};
    return state->rng;
}

}  // namespace framework::ListExtensions
