/*
 * Queues raw pointer, touch and key events and checks what the game sees of them frame by frame.
 * Events wait in a queue until the world ticks, and a tick stops short of a change that would hide
 * an earlier one, so quick input is spread over several frames. NextPointer runs one such frame
 * and sums it up as text.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    /// Runs a frame and tells what the pointer did in it, and at which x.
    std::string NextPointer() {
        world.Tick(0.01);
        // Down and up are asked first, because they mark the single frame of the change.
        const char* state = Input::PointerDown()   ? "down"
                            : Input::PointerUp()   ? "up"
                            : Input::PointerHeld() ? "held"
                                                   : "idle";
        return state + (" " + std::to_string(int(Input::PointerPosition().x)));
    }

    World world;
};

TEST_F(InputTest, AFlickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::QueuePress({10, 0});
    Input::QueueMove({20, 0});
    Input::QueueRelease({30, 0});
    Input::QueueMove({40, 0});
    // The press ends the first frame at 10, so the move to 20 and the release share the second,
    // and the last move is left for the third.
    for (const char* expected : {"down 10", "up 30", "idle 40"}) EXPECT_EQ(NextPointer(), expected);
}

TEST_F(InputTest, ThePointerStaysWithTheFirstFinger) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouchEnabled(multiTouch);
        Input::QueuePress({10, 0}, 1);
        Input::QueuePress({50, 0}, 2);
        Input::QueueMove({60, 0}, 2);
        for (const char* expected : {"down 10", "held 10"}) EXPECT_EQ(NextPointer(), expected);
        // The second finger is counted only with multi-touch on. In neither mode does it move the
        // pointer.
        EXPECT_EQ(Input::TouchCount(), multiTouch ? 2 : 1);

        Input::QueueRelease({15, 0}, 1);
        Input::QueueRelease({60, 0}, 2);
        // The pointer stays at 15 and doesn't jump to the other finger's 60.
        for (const char* expected : {"up 15", "idle 15"}) EXPECT_EQ(NextPointer(), expected);
    }
}

TEST_F(InputTest, EachKeyPressCountsOnceHoweverQuickOrLong) {
    // Down, up, then down three times: repeats while the key is held are no new presses, which
    // leaves two.
    for (const bool down : {true, false, true, true, true}) Input::QueueKey(Key::U, down);
    int presses = 0;
    // Eight frames are enough for the five events even if each takes a frame of its own.
    for (int frame = 0; frame < 8; ++frame) {
        world.Tick(0.01);
        presses += Input::KeyDown(Key::U);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(Input::KeyHeld(Key::U));
}

TEST_F(InputTest, ReleasingEverythingEndsADragWhereItWas) {
    Input::QueuePress({10, 0}, 7);
    Input::QueueKey(Key::Space, true);
    // Queued behind the press rather than applied at once, so the press is still seen before its
    // release.
    Input::QueueReleaseAll();
    for (const char* expected : {"down 10", "up 10"}) EXPECT_EQ(NextPointer(), expected);
    EXPECT_FALSE(Input::KeyHeld(Key::Space));
}

}  // namespace
}  // namespace engine
