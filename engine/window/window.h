#pragma once

#include <chrono>
#include <string>

#include "engine/window/gl_surface.h"
#include "engine/window/presenter.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

/// The game's window. It gives the current world its screen size, input, focus and pauses, and keeps to `Display`.
class Window final : public Presenter::Surface {
public:
    Window(const std::string& title, Vec2 size);

    /// Brings `Screen` and `Display` in line with the window. `NextFrame` does so too.
    void Sync();
    /// Waits until a frame is due and passes on what has happened. While the game is out of sight, the world is paused
    /// and no frame is due. False once the window was closed or the process told to end, with the world paused.
    bool NextFrame();
    /// Real time between the last two frames.
    double FrameSeconds() const { return _frameSeconds; }

    /// The whole surface, which may be wider than `Screen::Size()`.
    Vec2 PixelSize() const override;
    /// Shows what was drawn.
    void Present() override;

private:
    using Clock = std::chrono::steady_clock;

    void Pace();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetHidden(bool hidden);
    /// From shares of the window, measured from its top left.
    Vec2 ToScreen(Vec2 shares) const;
    Vec2 MouseToScreen(int x, int y) const;

    GlSurface _surface;
    bool _waitsForDisplay = false;
    bool _closed = false;
    bool _hidden = false;
    bool _wasPaused = false;  ///< Before it was hidden: an ad that is showing keeps its own pause.
    Clock::time_point _frameStart = Clock::now();
    Clock::time_point _frameDue = _frameStart;
    double _frameSeconds = 0;
};

/// When the next frame is due, `period` after the last one was, so that waking a little late does not slow the
/// rate; or `now`, when that has passed.
std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point lastDue,
                                                   std::chrono::steady_clock::time_point now,
                                                   std::chrono::steady_clock::duration period);

/// The folder in which this user's data for `application` belongs, made if need be. Throws when there is none.
std::string UserFolder(const std::string& application);

}  // namespace engine
