/*
 * Turns SDL's window, input and lifecycle events into calls on the current world, `Input`,
 * `Screen` and `Display`, and paces the frame loop. `NextFrame` waits first and reads events
 * afterwards, so that a frame works with recent input; `Sync` then applies size and cursor. Hiding
 * goes through `SetHidden`, which pauses the world and leaves the event loop blocking until
 * something happens.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/window/display.h"

namespace engine {
namespace {

constexpr float WidestPortrait = 3.f / 4;
constexpr int MinWidth = 180;
constexpr int MinHeight = 320;
constexpr double DisplayWaitShare = 0.8;  // Of a frame; the display times the rest, so that no refresh is missed.

}  // namespace

Window::Window(const std::string& title, Vec2 size) : _surface(title, size) {
    SDL_SetWindowMinimumSize(_surface.SdlWindow(), MinWidth, MinHeight);
    // Touch and mouse stay apart, or one tap would arrive twice, as a finger and as a made-up
    // click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    _waitsForDisplay = SDL_GL_SetSwapInterval(1) == 0;
}

void Window::Sync() {
    Display& display = Display::Current();
    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when it is unknown. The earlier value then stays, as `Pace` may divide
    // by it.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_surface.SdlWindow()), &mode) == 0 &&
        mode.refresh_rate > 0) {
        display.refreshRate = mode.refresh_rate;
    }
    SDL_ShowCursor(display.cursorVisible ? SDL_ENABLE : SDL_DISABLE);

    Vec2 size = PixelSize();
    // A wide surface keeps a portrait strip: 1600 x 1000 pixels give a screen of 750 x 1000.
    if (display.orientation == Orientation::Portrait) size.x = std::min(size.x, std::ceil(size.y * WidestPortrait));
    if (size != Screen::Size()) Screen::SetSize(size);
}

bool Window::NextFrame() {
    Pace();
    SDL_Event event;
    while (!_closed && (_hidden ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event);
    Sync();

    const Clock::time_point now = Clock::now();
    _frameSeconds = std::chrono::duration<double>(now - _frameStart).count();
    _frameStart = now;
    return !_closed;
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_surface.SdlWindow(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::Present() {
    SDL_GL_SwapWindow(_surface.SdlWindow());
}

void Window::Pace() {
    const Display& display = Display::Current();
    const int rate = display.targetFrameRate > 0 ? display.targetFrameRate : display.refreshRate;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // With vsync and a rate no lower than the display's, the swap waits out the rest of the frame:
    // at 60 Hz this sleeps until about 13.3 of 16.7 ms. A lower rate, such as 30 on that display,
    // is timed by the clock below.
    if (_waitsForDisplay && rate >= display.refreshRate) {
        std::this_thread::sleep_until(_frameStart + period * DisplayWaitShare);
        return;
    }
    _frameDue = NextFrameDue(_frameDue, Clock::now(), period);
    std::this_thread::sleep_until(_frameDue);
}

void Window::Handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const SDL_MouseButtonEvent& click = event.button;
    switch (event.type) {
        case SDL_QUIT:  // Also what SDL makes of SIGINT and SIGTERM.
        case SDL_APP_TERMINATING:
            _closed = true;
            // Closing counts as hiding, so the world is paused and its commit phase raised before
            // `NextFrame` returns false.
            SetHidden(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND: SetHidden(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetHidden(false); break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_MOUSEMOTION: Input::QueueMove(MouseToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (click.button == SDL_BUTTON_LEFT) Input::QueuePress(MouseToScreen(click.x, click.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (click.button == SDL_BUTTON_LEFT) Input::QueueRelease(MouseToScreen(click.x, click.y));
            break;
        case SDL_FINGERDOWN: Input::QueuePress(ToScreen({touch.x, touch.y}), touch.fingerId); break;
        case SDL_FINGERMOTION: Input::QueueMove(ToScreen({touch.x, touch.y}), touch.fingerId); break;
        case SDL_FINGERUP: Input::QueueRelease(ToScreen({touch.x, touch.y}), touch.fingerId); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyNamed(SDL_GetKeyName(event.key.keysym.sym))) {
                Input::QueueKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetHidden(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetHidden(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetHidden(false);
            World::Current().SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases may now go to another window, so whatever is held is let go here.
            Input::QueueReleaseAll();
            World::Current().SetFocused(false);
            break;
    }
}

void Window::SetHidden(bool hidden) {
    // Several events can report one change, such as restored and then focus gained. A second hide
    // must not get past here: it would store our own pause in `_wasPaused`, and the world would
    // stay paused when shown.
    if (hidden == _hidden) return;
    _hidden = hidden;
    World& world = World::Current();
    if (hidden) {
        _wasPaused = world.IsPaused();
        world.SetPaused(true);
        // There may never be another frame, so what the pause changed is saved now.
        World::On(Phase::Commit).Raise();
    } else {
        world.SetPaused(_wasPaused);
    }
}

Vec2 Window::ToScreen(Vec2 shares) const {
    const Vec2 pixels = PixelSize();
    // Turns y upwards and takes off the margin beside the centred screen. With 1600 x 1000 pixels
    // and a 750 x 1000 screen, the shares (0.5, 0.5) become (800, 500) less (425, 0), which is
    // (375, 500).
    return Vec2{shares.x, 1 - shares.y} * pixels - (pixels - Screen::Size()) * 0.5f;
}

Vec2 Window::MouseToScreen(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_surface.SdlWindow(), &width, &height);
    // Mouse positions come in window units, which can differ from pixels on a dense display, hence
    // the detour through shares.
    return ToScreen(Vec2(x, y) / Vec2(width, height));
}

std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point lastDue,
                                                   std::chrono::steady_clock::time_point now,
                                                   std::chrono::steady_clock::duration period) {
    // With a period of 10 ms and a last due time of 100, waking at 103 gives 110, not 113. At 125
    // the missed frame is not made up for and the next is due at once.
    return std::max(lastDue + period, now);
}

std::string UserFolder(const std::string& application) {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath("", application.c_str()), &SDL_free};
    if (!path) throw std::runtime_error(std::string{"There is no folder for saved games: "} + SDL_GetError());
    return path.get();
}

}  // namespace engine
