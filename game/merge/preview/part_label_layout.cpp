#include "game/merge/preview/part_label_layout.h"

#include <algorithm>

namespace game {

namespace {

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// The room cut into cells of a step each, which the gun and the labels placed so far take up.
class Occupancy {
public:
    Occupancy(const Rect& area, float cell)
        : _area(area),
          _cell(cell),
          _columns(int(std::ceil(area.Width() / cell))),
          _taken(std::size_t(_columns * int(std::ceil(area.Height() / cell))), false) {}

    /// Every cell that `triangle` comes within `margin` of.
    void Take(const PartLabelLayout::Triangle& triangle, float margin) {
        const auto isFinite = [](Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); };
        if (!std::all_of(triangle.begin(), triangle.end(), isFinite)) return;
        Rect box{glm::min(glm::min(triangle[0], triangle[1]), triangle[2]),
                 glm::max(glm::max(triangle[0], triangle[1]), triangle[2])};
        ForCells(box.Inset(-margin), [&](int cell, const Rect& rect) {
            if (!_taken[cell] && Overlap(triangle, rect.Inset(-margin))) _taken[cell] = true;
            return true;
        });
    }

    void Take(const Rect& rect) {
        ForCells(rect, [&](int cell, const Rect&) { return _taken[cell] = true; });
    }

    bool IsFree(const Rect& rect) const {
        return ForCells(rect, [&](int cell, const Rect&) { return !_taken[cell]; });
    }

private:
    /// Calls `visit` for each cell that `rect` reaches, while it returns true.
    template <class Visit>
    bool ForCells(const Rect& rect, Visit visit) const {
        // Clamped before they become whole numbers, since a point behind the camera may lie anywhere.
        const Vec2 cells{float(_columns), float(_taken.size()) / float(std::max(_columns, 1))};
        const glm::ivec2 low{glm::clamp(glm::floor((rect.min - _area.min) / _cell), Vec2{0}, cells)};
        const glm::ivec2 high{glm::clamp(glm::ceil((rect.max - _area.min) / _cell), Vec2{0}, cells)};
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 corner = _area.min + Vec2{float(x), float(y)} * _cell;
                if (!visit(y * _columns + x, Rect{corner, corner + _cell})) return false;
            }
        }
        return true;
    }

    Rect _area;
    float _cell;
    int _columns;
    std::vector<bool> _taken;
};

}  // namespace

bool Overlap(const PartLabelLayout::Triangle& triangle, const Rect& rect) {
    const std::array<Vec2, 4> corners{rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
    // They overlap unless a line across one of the sides of either parts them.
    const auto parts = [&](Vec2 axis) {
        float low = HUGE_VALF, high = -HUGE_VALF;
        for (const Vec2& corner : corners) {
            low = std::min(low, glm::dot(corner, axis));
            high = std::max(high, glm::dot(corner, axis));
        }
        const auto [least, most] =
            std::minmax({glm::dot(triangle[0], axis), glm::dot(triangle[1], axis), glm::dot(triangle[2], axis)});
        return most < low || high < least;
    };
    if (parts({1, 0}) || parts({0, 1})) return false;
    for (int side = 0; side < 3; ++side) {
        const Vec2 along = triangle[(side + 1) % 3] - triangle[side];
        if (parts({-along.y, along.x})) return false;
    }
    return true;
}

std::vector<Vec2> PartLabelLayout::Place(const std::vector<Label>& labels) const {
    Occupancy occupancy(room, step);
    for (const Triangle& triangle : gun) occupancy.Take(triangle, gap);

    std::vector<Vec2> points;
    for (const Label& label : labels) {
        // Every place of a grid about the part that keeps the label in the room, nearest first.
        const Vec2 lowest = (room.min - label.extent.min - label.part) / step;
        const Vec2 highest = (room.max - label.extent.max - label.part) / step;
        std::vector<Vec2> offsets;
        for (float y = std::ceil(lowest.y); y <= highest.y; ++y) {
            for (float x = std::ceil(lowest.x); x <= highest.x; ++x) offsets.push_back(Vec2{x, y} * step);
        }
        std::stable_sort(offsets.begin(), offsets.end(),
                         [](Vec2 a, Vec2 b) { return glm::dot(a, a) < glm::dot(b, b); });

        const auto isFree = [&](Vec2 offset) {
            const Rect rect = label.extent.Moved(label.part + offset);
            return Contains(room, rect) && occupancy.IsFree(rect);
        };
        const auto found = std::find_if(offsets.begin(), offsets.end(), isFree);
        const Vec2 point = label.part + (found == offsets.end() ? Vec2{0} : *found);
        points.push_back(point);
        occupancy.Take(label.extent.Moved(point).Inset(-gap));
    }
    return points;
}

}  // namespace game
