#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// The size in pixels that a drawing is rasterised at when no width is asked for: the root element's `width` and
/// `height`, each else taken from its `viewBox`, and rounded up. Reads only the root element, so it costs next to
/// nothing beside rasterising. Throws `std::runtime_error` when the drawing gives no size.
Vec2 SvgSize(std::string_view svg);

}  // namespace engine
