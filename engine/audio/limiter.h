#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

/// Turns a mix down at once when it would clip, and slowly back up. A quiet mix passes unchanged.
class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    void Apply(std::span<float> samples) {
        for (float& sample : samples) {
            _peak = std::max({std::abs(sample), _peak * Recovery, Ceiling});
            sample *= Ceiling / _peak;
        }
    }

private:
    static constexpr float Recovery = 0.9999f;  // Per sample: a peak is half forgotten in a sixth of a second.

    float _peak = Ceiling;
};

}  // namespace engine
