/*
 * Finds a start height for a floating text by playing its path forward against the paths of the
 * others. Two paths meet if their rectangles, widened by the gap, overlap at a sampled moment that
 * both share; lanes are then tried from the nearest outwards.
 */
#include "framework/services/floating_lanes.h"

#include "engine/tween/ease.h"

namespace framework {
namespace {

constexpr Ease RiseEase = Ease::OutQuad;  ///< The rise tween's own.
constexpr int LanesEachWay = 3;
constexpr float Gap = 4;                ///< Screen pixels between texts, so that outlines never touch.
constexpr double CheckStep = 1.0 / 60;  ///< A frame: texts that miss each other by less would blink into each other.

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Inset(-Gap / 2).Intersection(b.Inset(-Gap / 2)).IsEmpty();
}

bool Meet(const FloatingPath& a, const FloatingPath& b) {
    const double from = std::max(a.start, b.start);
    const double to = std::min(a.End(), b.End());
    for (double time = from; time <= to; time += CheckStep) {
        if (Overlap(a.AreaAt(time), b.AreaAt(time))) return true;
    }
    // The steps may stop short of `to`, so the last shared moment is tested by itself. Paths that
    // share no time never meet.
    return from <= to && Overlap(a.AreaAt(to), b.AreaAt(to));
}

}  // namespace

Rect FloatingPath::AreaAt(double time) const {
    // A path that lasts no time counts as fully risen, which also avoids a division by zero.
    const float share = seenFor > 0 ? float((time - start) / seenFor) : 1;
    return area.Moved({0, rise * Eased(RiseEase, share)});
}

std::optional<float> FreeLane(const FloatingPath& path, std::span<const FloatingPath> others, const Rect& room) {
    const auto isClear = [&](const FloatingPath& moved) {
        return std::ranges::none_of(others, [&](const FloatingPath& other) { return Meet(moved, other); });
    };
    if (isClear(path)) return 0;
    // A text 40 high tries 44 up, 44 down, 88 up, 88 down, 132 up and 132 down, and takes the
    // first that fits.
    for (int lane = 1; lane <= LanesEachWay; ++lane) {
        const float step = lane * (path.area.Height() + Gap);
        for (const float lift : {step, -step}) {
            FloatingPath moved = path;
            moved.area = path.area.Moved({0, lift});
            // A rising text is lowest at its start and highest at its end, so these two tests
            // cover the whole way.
            const bool inRoom = moved.area.min.y >= room.min.y && moved.AreaAt(moved.End()).max.y <= room.max.y;
            if (inRoom && isClear(moved)) return lift;
        }
    }
    return std::nullopt;
}

}  // namespace framework
