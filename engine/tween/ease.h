#pragma once

#include "engine/core/enum.h"

namespace engine {

/// How progress is spread over time: `In` starts slowly, `Out` ends slowly. `Back` and `Elastic` overshoot.
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
            OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// The progress after the fraction `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace engine
