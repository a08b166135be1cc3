#pragma once

#include "engine/core/math.h"

namespace engine {

/// A rectangle along the axes; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at `share` of its size from the bottom left.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Inset(float amount) const { return {min + amount, max - amount}; }
    /// `sides` is left, top, right, bottom.
    Rect Inset(Vec4 sides) const { return {min + Vec2{sides.x, sides.w}, max - Vec2{sides.z, sides.y}}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The box around its corners after `matrix` has moved them.
    Bounds Transformed(const Mat4& matrix) const { return Bounds{Vec3{min, 0}, Vec3{max, 0}}.Transformed(matrix); }
    /// The same without depth.
    Rect Projected(const Mat4& matrix) const {
        const Bounds box = Transformed(matrix);
        return {Vec2{box.min}, Vec2{box.max}};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
