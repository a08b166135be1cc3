#pragma once

#include <vector>

namespace engine {

/// For each pixel of a picture whose values say how much of it a shape covers (0 to 1): how far, in pixels, it lies
/// inside the shape's rim. Negative outside.
std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height);

}  // namespace engine
