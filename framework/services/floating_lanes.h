#pragma once

#include <optional>
#include <span>

#include "engine/ui/rect.h"
#include "framework/prelude.h"

namespace framework {

/// Where a floating text can be seen on the screen, in screen pixels and game seconds.
struct FloatingPath {
    Rect area;         ///< Where it starts.
    float rise = 0;    ///< How far it rises while it can be seen, slowing down as it goes.
    double start = 0;  ///< When it starts.
    float seenFor = 0;

    Rect AreaAt(double time) const;
    double End() const { return start + seenFor; }
};

/// How far up, or below 0 down, `path` has to start so that it never meets any of `others` while both can be seen:
/// 0 when it is clear where it stands, else the nearest clear lane, a text's height apart, that stays in `room`
/// all the way. Empty when no lane near it is clear.
std::optional<float> FreeLane(const FloatingPath& path, std::span<const FloatingPath> others, const Rect& room);

}  // namespace framework
