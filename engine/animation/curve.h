#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class ContentReader;
struct ContentNode;

/// A float, `Vec3` or `Color` that changes as time runs from 0 to 1. In content it is a list of evenly spaced values,
/// a table of values by time (`{"0": 0, "0.2": 1, "1": 0}`), or one value.
template <class T>
class Curve {
public:
    static Curve Read(const ContentNode& node, ContentReader& reader);

    explicit operator bool() const { return !_keys.empty(); }
    /// Straight from key to key; `otherwise` when there are no keys.
    T At(float time, T otherwise) const;
    /// For vectors. Without corners or overshoot, so it comes to rest at both ends and wherever it turns round.
    /// A `looping` curve keeps its speed across the ends.
    T SmoothAt(float time, T otherwise, bool looping) const;

private:
    struct Key {
        float time;
        T value;
    };

    /// The key that ends the stretch in which `time` lies. There must be two keys.
    std::size_t KeyAfter(float time) const;
    T Slope(std::size_t key, bool looping) const;

    std::vector<Key> _keys;
};

}  // namespace engine
