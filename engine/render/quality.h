#pragma once

namespace engine {

/// What drawing may cost. Neither setting changes `Screen::Size()` or how the game plays.
class Quality {
public:
    static constexpr int LevelCount = 3;

    /// 0 has coarse shadows, 1 soft ones, 2 smooth edges as well. Starts at the highest; clamped.
    static int Level();
    static void SetLevel(int level);

    /// The share of the screen's width and height that is really drawn, 0.25 to 1.
    static float ResolutionScale();
    static void SetResolutionScale(float scale);
};

}  // namespace engine
