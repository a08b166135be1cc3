#include "game/merge/preview/part_label_layout.h"

#include <algorithm>

namespace game {

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace

std::vector<Vec2> PartLabelLayout::Place(const std::vector<Label>& labels) const {
    std::vector<Rect> taken;
    for (const Rect& rect : gun) taken.push_back(rect.Inset(-gap));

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
            return Contains(room, rect) &&
                   std::none_of(taken.begin(), taken.end(), [&](const Rect& other) { return Overlap(rect, other); });
        };
        const auto found = std::find_if(offsets.begin(), offsets.end(), isFree);
        const Vec2 point = label.part + (found == offsets.end() ? Vec2{0} : *found);
        points.push_back(point);
        taken.push_back(label.extent.Moved(point).Inset(-gap));
    }
    return points;
}

}  // namespace game
