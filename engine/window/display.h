#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class Orientation { Any, Portrait };

/// What the game knows about the display and asks of it. A `Window`, if there is one, keeps to it.
struct Display {
    /// The current world's.
    static Display& Current();

    int refreshRate = 60;     ///< Set by the window.
    int targetFrameRate = 0;  ///< 0 leaves the pace to the display.
    /// In portrait, a window that is too wide shows the game in its middle.
    Orientation orientation = Orientation::Any;
    bool cursorVisible = true;
    /// Set by what draws the game: false while the device still readies itself for play, as a software renderer
    /// does over its first frames (see `Renderer::ReadyForPlay`).
    bool readyForPlay = true;
};

/// Reads a size in pixels such as "540x960". Throws for anything else, or one that no screen has.
Vec2 ParseScreenSize(std::string_view text);

}  // namespace engine
