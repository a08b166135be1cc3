#include "engine/window/window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/window/display.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

class WindowTest : public WorldTest {
protected:
    WindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window.emplace("Test", Vec2{800, 400});
        Display::Current().targetFrameRate = 100000;
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    static void Send(SDL_WindowEventID change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(change)}}); }

    std::optional<Window> window;
};

TEST_F(WindowTest, InPortraitAWideWindowIsPlayedInItsMiddle) {
    Display::Current().orientation = Orientation::Portrait;
    window->Sync();
    EXPECT_EQ(Screen::Size(), Vec2(300, 400));

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 400, .y = 100}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_SPACE}}});
    ASSERT_TRUE(window->NextFrame());
    Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(150, 300));
    EXPECT_TRUE(Input::KeyDown(Key::Space));
}

TEST_F(WindowTest, ComingBackFromTheBackgroundKeepsAPauseThatWasThereBefore) {
    for (const bool paused : {false, true}) {
        world->SetPaused(paused);
        Send(SDL_WINDOWEVENT_MINIMIZED);
        Send(SDL_WINDOWEVENT_RESTORED);
        ASSERT_TRUE(window->NextFrame());
        EXPECT_EQ(world->IsPaused(), paused);
    }
}

TEST_F(WindowTest, ClosingPausesTheGameAndThenSavesIt) {
    bool savedWhilePaused = false;
    World::On(Phase::Commit).Once(this, [&] { savedWhilePaused = world->IsPaused(); });
    Send({.type = SDL_QUIT});
    EXPECT_FALSE(window->NextFrame());
    EXPECT_TRUE(savedWhilePaused);
}

TEST(FramePacingTest, FramesAreDueOnAGridThatWakingLateDoesNotShift) {
    using std::chrono::milliseconds;
    struct Case {
        int lastDue, now, due;  // ms
        const char* what;
    };
    const Case cases[] = {
        {0, 3, 16, "a quick frame waits for its time"},
        {16, 17, 32, "one that woke a little late keeps the next on time"},
        {16, 40, 40, "a slow frame is not made up for with a burst"},
    };
    const std::chrono::steady_clock::time_point start{};
    for (const Case& c : cases) {
        EXPECT_EQ(NextFrameDue(start + milliseconds{c.lastDue}, start + milliseconds{c.now}, milliseconds{16}),
                  start + milliseconds{c.due})
            << c.what;
    }
}

TEST(ScreenSizeTest, OnlyTwoSensibleSidesAreASize) {
    EXPECT_EQ(ParseScreenSize("540x960"), Vec2(540, 960));
    for (const char* text : {"", "540", "540x", "0x0", "-540x960", "540x960x2", "99999x960", "wide x tall"}) {
        EXPECT_THROW(ParseScreenSize(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace engine
