#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Escape, Return, LeftCtrl, Left, Right, Up, Down
};
// clang-format on

/// The key called `name`, in any case: "u", "Space".
std::optional<Key> KeyNamed(std::string_view name);

/// What the player is doing in this frame. The mouse and the first finger are one pointer.
///
/// Devices feed a queue, and a frame takes from it at most one change of the pointer's button and of each key. A tap
/// quicker than a frame is therefore a press in one frame and a release in the next, each at its own position.
class Input {
public:
    /// Names a finger for as long as it touches.
    using Finger = long long;
    static constexpr Finger Mouse = -1;

    /// Pixels from the bottom left. Stays where the last touch ended.
    static Vec2 PointerPosition();
    static bool PointerDown();  ///< Went down in this frame.
    static bool PointerHeld();  ///< From the frame it went down to the frame before it goes up.
    static bool PointerUp();    ///< Went up in this frame.

    static bool KeyDown(Key key);  ///< Went down in this frame.
    static bool KeyHeld(Key key);
    /// The pointer or any key.
    static bool AnyHeld();

    /// Fingers that are down, the mouse button counting as one. At most one without multi-touch.
    static int TouchCount();
    static void SetMultiTouchEnabled(bool enabled);

    // For whatever stands in for the devices: the window, a script, a test.
    static void QueuePress(Vec2 position, Finger finger = Mouse);
    static void QueueMove(Vec2 position, Finger finger = Mouse);
    static void QueueRelease(Vec2 position, Finger finger = Mouse);
    static void QueueKey(Key key, bool down);
    /// Lets go of everything, for when the releases will never arrive.
    static void QueueReleaseAll();
};

}  // namespace engine
