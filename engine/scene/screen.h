#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

/// The surface that the game is shown on. Screen points are its pixels, from the bottom left.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static void SetSize(Vec2 pixels);

    static inline StaticEvent<> Resized;
};

}  // namespace engine
