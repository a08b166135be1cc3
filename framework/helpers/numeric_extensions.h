#pragma once

#include <utility>
#include <vector>

#include "framework/prelude.h"

namespace framework {

namespace NumericExtensions {

/// Exchanges the first two elements, if there are two.
template <class T>
std::vector<T>& Swap(std::vector<T>& numbers) {
    if (numbers.size() >= 2) std::swap(numbers[0], numbers[1]);
    return numbers;
}

/// True `weight` times in a hundred.
inline bool WeightedRandom(int weight) {
    return weight >= Random::Range(1, 101);
}

/// Where `value` lies between `min` (0) and `max` (1), not clamped.
inline float Normalize(float value, float min, float max) {
    return (value - min) / (max - min);
}
inline float Denormalize(float value, float min, float max) {
    return Mix(min, max, value);
}

inline float IntToFloat(int value) {
    return float(value);
}
inline double IntToDouble(int value) {
    return value;
}
inline double FloatToDouble(float value) {
    return value;
}
inline float DoubleToFloat(double value) {
    return float(value);
}
inline int FloatToInt(float value) {
    return TruncateToInt(value);
}
inline int DoubleToInt(double value) {
    return TruncateToInt(value);
}

}  // namespace NumericExtensions

namespace NumericExtensionsHandler = NumericExtensions;

}  // namespace framework
