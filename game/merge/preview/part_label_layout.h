#pragma once

#include <array>
#include <vector>

#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

/// Finds places on the screen for the level labels of a gun's parts: each as near its part as it can stand without
/// covering the gun, another label or the edge of its room. Everything is in screen pixels.
struct PartLabelLayout {
    using Triangle = std::array<Vec2, 3>;

    struct Label {
        Vec2 part;    ///< The middle of its part.
        Rect extent;  ///< About the label's own point.
    };

    std::vector<Triangle> gun;  ///< What the labels keep clear of.
    Rect room;                  ///< Where they stand.
    float gap = 0;              ///< Between a label and anything else.
    float step = 1;             ///< Between the places that are tried.

    /// The points of the labels, in their order. One that finds no free place stays on its part.
    std::vector<Vec2> Place(const std::vector<Label>& labels) const;
};

/// Whether any point lies in both.
bool Overlap(const PartLabelLayout::Triangle& triangle, const Rect& rect);

}  // namespace game
