#pragma once

#include <functional>

#include "engine/ui/graphics/brush.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

class Canvas;

using GraphicVisitor = std::function<void(const Graphic& graphic, const Rect& rect, const Brush& brush)>;

/// Goes through the visible graphics of `canvas` in drawing order, each with its rectangle and with `brush` as the
/// groups, buttons, masks and scroll views above it have changed it. A mask's shape also comes once before and once
/// after what it masks, with a brush that only writes the stencil. Canvases below it are left out.
void WalkCanvas(const Canvas& canvas, Brush brush, const GraphicVisitor& visit);

}  // namespace engine
