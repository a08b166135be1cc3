#pragma once

#include "engine/core/event.h"
#include "engine/render/painter.h"

namespace engine {

/// The flat layer over everything that the cameras drew. Positions are `Screen` pixels from the bottom left.
struct Overlay {
    /// Raised once for each frame that is really drawn.
    static inline const StaticEvent<Painter&> Painting;
};

}  // namespace engine
