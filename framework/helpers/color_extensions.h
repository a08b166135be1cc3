/*
 * Each function returns a new colour and leaves its argument alone, so calls can be nested:
 * `R(A(color, 0.5f), 1)` sets both alpha and red.
 */
#pragma once

#include "framework/prelude.h"

/// Copies with one channel replaced.
namespace framework::ColorExtensions {

constexpr Color R(Color color, float value) {
    return {value, color.g, color.b, color.a};
}
constexpr Color G(Color color, float value) {
    return {color.r, value, color.b, color.a};
}
constexpr Color B(Color color, float value) {
    return {color.r, color.g, value, color.a};
}
constexpr Color A(Color color, float value) {
    return color.WithAlpha(value);
}

}  // namespace framework::ColorExtensions
