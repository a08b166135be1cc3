#pragma once

#include <vector>

namespace engine {

class Sound;

/// Turns a recipe into samples, the same ones every time.
std::vector<float> Synthesise(const Sound& sound);

/// `samples` played `pitch` times as fast.
std::vector<float> Resample(const std::vector<float>& samples, float pitch);

}  // namespace engine
