/*
 * Keeps one `Display` per world, and reads screen sizes from text.
 */
#include "engine/window/display.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/per_world.h"
#include "engine/core/text.h"

namespace engine {

Display& Display::Current() {
    static PerWorld<Display> display;
    return *display;
}

Vec2 ParseScreenSize(std::string_view text) {
    constexpr int MinSide = 64;
    constexpr int MaxSide = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of sides or an unreadable number becomes 0, which is below `MinSide`, so
        // one throw covers every failure: "540" ends there just as "540x32" does.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= MinSide && pixels <= MaxSide) return float(pixels);
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a size: write WIDTHxHEIGHT, each from {} to {}", text, MinSide, MaxSide));
    };
    return {side(0), side(1)};
}

}  // namespace engine
