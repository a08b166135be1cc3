#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// Something to draw on, with an OpenGL ES 3 context that is current for as long as it lives.
/// The constructors throw, with a message for the player, when the machine cannot provide that.
class GlSurface {
public:
    /// One that nobody sees and that needs no display, for taking pictures.
    GlSurface();
    /// A resizable window, made smaller than `size` if the display is.
    GlSurface(const std::string& title, Vec2 size);

    SDL_Window* SdlWindow() const { return _window.get(); }

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    void Open(const std::string& title, Vec2 size, unsigned flags);

    Video _video;
    std::unique_ptr<SDL_Window, Closer> _window;
    std::unique_ptr<void, Closer> _context;
};

}  // namespace engine
