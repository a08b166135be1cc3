/*
 * Drives an SDL window with pushed events and checks what comes of them in input, in the world's
 * pause and in the pixels shown. An event waits in SDL's queue until NextFrame handles it, so each
 * test sends first, calls NextFrame and then looks at the result. The touch test instead steps the
 * world and draws through a Presenter whose surface reads a pixel back before passing the picture
 * on. The last two tests need no window: they check the arithmetic of frame times and the parsing
 * of a size.
 */
#include "engine/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/window/display.h"
#include "engine/window/presenter.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

class WindowTest : public WorldTest {
protected:
    WindowTest() {
        // SDL chooses its video driver when video starts, so the hint has to come before the
        // window is built. The override priority makes it win over an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window.emplace("Test", Vec2{800, 400});
        Display::Current().targetFrameRate = 100000;
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    // The cast is needed because the field is a Uint8 and braces refuse a narrowing conversion.
    static void Send(SDL_WindowEventID change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(change)}}); }

    // Optional, so that the window can be built in the constructor's body, after the hint; a plain
    // member would be built before it.
    std::optional<Window> window;
};

TEST_F(WindowTest, InPortraitAWideWindowIsPlayedInItsMiddle) {
    Display::Current().orientation = Orientation::Portrait;
    window->Sync();
    // The height of 400 stays and the width becomes 400 * 3 / 4 = 300, which leaves (800 - 300) /
    // 2 = 250 pixels on either side.
    EXPECT_EQ(Screen::Size(), Vec2(300, 400));

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 400, .y = 100}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_SPACE}}});
    ASSERT_TRUE(window->NextFrame());
    Step();
    EXPECT_TRUE(Input::PointerDown());
    // x is 400 - 250 = 150. SDL counts y from the top and Input from the bottom, so y is 400 - 100
    // = 300.
    EXPECT_EQ(Input::PointerPosition(), Vec2(150, 300));
    EXPECT_TRUE(Input::KeyDown(Key::Space));
}

TEST_F(WindowTest, ComingBackFromTheBackgroundKeepsAPauseThatWasThereBefore) {
    // With false, a pause left behind by minimizing fails the test; with true, a restore that
    // simply resumed the world does.
    for (const bool paused : {false, true}) {
        world->SetPaused(paused);
        Send(SDL_WINDOWEVENT_MINIMIZED);
        Send(SDL_WINDOWEVENT_RESTORED);
        ASSERT_TRUE(window->NextFrame());
        EXPECT_EQ(world->IsPaused(), paused);
    }
}

TEST_F(WindowTest, ClosingPausesTheGameAndThenSavesIt) {
    // Starts false, so the test also fails if Commit is not raised at all.
    bool savedWhilePaused = false;
    World::On(Phase::Commit).Once(this, [&] { savedWhilePaused = world->IsPaused(); });
    Send({.type = SDL_QUIT});
    EXPECT_FALSE(window->NextFrame());
    EXPECT_TRUE(savedWhilePaused);
}

/// Turns the screen white in the frame in which the pointer goes down, as a steering touch moves the gun in its frame.
class Lamp : public Component {
public:
    explicit Lamp(Ref<Camera> camera) : _camera(camera) {}

private:
    void OnFrame() override {
        if (Input::PointerDown()) _camera->backgroundColor = Color::Hex(0xFFFFFF);
    }

    Ref<Camera> _camera;
};

/// The window, noting in which frame each picture is shown and whether it is white.
class WatchedWindow final : public Presenter::Surface {
public:
    WatchedWindow(Window& window, const playtest::Driver& driver) : _window(window), _driver(driver) {}

    Vec2 PixelSize() const override { return _window.PixelSize(); }
    void Present() override {
        std::uint8_t pixel[4] = {};
        // The pixel is read before the window presents, as a back buffer's content is undefined
        // after a swap. Framebuffer 0 is bound because drawing may have left another one bound for
        // reading.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        const Vec2 middle = PixelSize() / 2.f;
        glReadPixels(int(middle.x), int(middle.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // Red alone tells white from black, the two colours used here.
        if (pixel[0] == 255 && whiteFrom < 0) whiteFrom = _driver.Frames();
        _window.Present();
    }

    long long whiteFrom = -1;  ///< The first frame that showed white.

private:
    Window& _window;
    const playtest::Driver& _driver;
};

TEST_F(WindowTest, AGpuShowsATouchInItsOwnFrameAndTheSoftwareRendererInTheNext) {
    window->Sync();
    const auto camera = Spawn<Camera>(R"({"components": {"Camera": {"clear": "Color", "backgroundColor": "black"}}})");
    camera->Object().Add<Lamp>(camera);
    for (const auto& [device, framesLate] : {std::pair{DeviceKind::Gpu, 0}, std::pair{DeviceKind::Software, 1}}) {
        camera->backgroundColor = Color::Hex(0);
        Renderer renderer{device};
        WatchedWindow shown{*window, *driver};
        Presenter presenter{renderer, shown};
        // The handler refers to this pass's presenter, so it is unsubscribed below before the
        // presenter goes out of scope.
        World::On(Phase::Drawing).Subscribe(this, [&] { presenter.Draw(); });
        Step(3);
        // Three black frames first show that no white is left over from the pass before.
        ASSERT_EQ(shown.whiteFrom, -1);

        const long long touched = driver->Frames();  // The number of the frame that the press runs.
        driver->Press(Screen::Size() / 2.f);
        Step(3);
        // If the press runs in frame 10, a GPU must show white in 10 and the software renderer in
        // 11. White that is not shown leaves -1, which gives a negative difference and fails both.
        EXPECT_EQ(shown.whiteFrom - touched, framesLate) << (device == DeviceKind::Gpu ? "GPU" : "software");
        World::On(Phase::Drawing).Unsubscribe(this);
        driver->Release();
    }
}

TEST(FramePacingTest, FramesAreDueOnAGridThatWakingLateDoesNotShift) {
    using std::chrono::milliseconds;
    struct Case {
        int lastDue, now, due;  // ms
        const char* what;
    };
    // The expected time is the later of lastDue + 16 and now: 0 + 16 is after 3, so 16; 16 + 16 is
    // after 17, so 32; but 32 is before 40, so 40.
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
    // Among these are missing sides, zeros, a negative side, text after a good size, a side that
    // is too large and words for numbers.
    for (const char* text : {"", "540", "540x", "0x0", "-540x960", "540x960x2", "99999x960", "wide x tall"}) {
        EXPECT_THROW(ParseScreenSize(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace engine
