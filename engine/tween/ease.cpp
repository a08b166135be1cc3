/*
 * Turns even progress into eased progress. Only the `In` form of a family has its own formula;
 * `Out` and `InOut` are mirrored from it. Family and form are found by division, so `Family`,
 * `Form` and `Ease` must keep matching orders.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

/// The families in the order of `Ease`, where each has three forms.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

float BounceOut(float t) {
    // This is 2.75 squared, which makes neighbouring arcs meet at a height of 1: at t = 1 / 2.75
    // the second gives 0.25 + 0.75.
    constexpr float Steepness = 7.5625f;
    const auto arc = [t](float middle, float lowest) {
        const float x = t - middle / 2.75f;
        return Steepness * x * x + lowest;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float Overshoot = 1.70158f;  // A tenth of the way.
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Elastic: return std::exp2(10 * t - 10) * std::cos((1 - t) * 2 * Pi / 0.3f);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are fixed here because not every formula reaches them: `Expo` gives 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // `InOutCubic` has index 8: 8 / 3 = 2 is `Cubic`, and 8 % 3 = 2 is `InOut`.
    const int index = int(ease) - int(Ease::InSine);
    const auto family = Family(index / FormCount);
    switch (Form(index % FormCount)) {
        case Form::In: return EaseIn(family, t);
        case Form::Out: return 1 - EaseIn(family, 1 - t);
        case Form::InOut: break;
    }
    // Each half is the `In` curve at double speed and half height. For `InOutQuad` at 0.75 that is
    // 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace engine
