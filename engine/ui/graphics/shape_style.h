#pragma once

#include "engine/ui/rect.h"

namespace engine {

struct FlatMesh;

/// The look of a rounded rectangle. Lip, gradient and gloss are shades of the one colour that it is painted in.
struct ShapeStyle {
    Vec4 radius{0};  ///< Clockwise from the top left; never more than half the shorter side.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    bool hollow = false;  ///< Only the outline is drawn, in the shape's own colour.
    float lip = 0;        ///< Height of the darker edge along the bottom.
    float gradient = 0;   ///< From 0 to 1: how much lighter the top is. Below 0 it is darker.
    float gloss = 0;      ///< Opacity of the highlight on the upper part.
    float shadow = 0;     ///< How far the shadow falls below it.
    float softness = 0;   ///< Width over which the rim fades, for glows.

    /// Adds the shape to `mesh`. `pixel` is the size of a screen pixel, over which edges are smoothed. `seeThrough`:
    /// it is drawn see-through as a whole (it fades, or the fog thins it), so that none of its parts hides another.
    void Build(FlatMesh& mesh, const Rect& rect, Color color, float pixel, bool seeThrough = false) const;
};

}  // namespace engine
