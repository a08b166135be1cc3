#include "engine/window/gl_surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/muted_errors.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory until the program ends. The leak check can only tell that from a leak of ours while
// the driver stays loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\n";
}
#endif

namespace engine {
namespace {

constexpr float DisplayShare = 0.92f;  // Leaves room for a title bar.
/// Without a GPU the frame is shaded on the processor, by default on one thread per core. Beyond a few, handing the
/// work between them costs more processor time than they save by the clock.
constexpr unsigned SoftwareDrawingThreads = 6;

/// Read by the software renderer when it starts; a setting made outside the game stands.
void LimitSoftwareDrawingThreads() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, SoftwareDrawingThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display SDL falls back to a driver that shows nothing, which would pass for a hang.
bool FellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2 FitToDisplay(Vec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Vec2 room = Vec2(usable.w, usable.h) * DisplayShare / size;
    return size * std::min({1.f, room.x, room.y});
}

}  // namespace

GlSurface::Video::Video(bool offscreen) {
    LimitSoftwareDrawingThreads();
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit events that they turn into.
    }
    if (const MutedErrors muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
    if (FellBackToNothing()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. (playtest runs the game without one.)");
    }
}

GlSurface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlSurface::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void GlSurface::Closer::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

GlSurface::GlSurface() : _video(true) {
    Open("", Vec2{1}, SDL_WINDOW_HIDDEN);
}

GlSurface::GlSurface(const std::string& title, Vec2 size) : _video(false) {
    Open(title, FitToDisplay(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void GlSurface::Open(const std::string& title, Vec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                   int(size.y), SDL_WINDOW_OPENGL | flags));
    if (!_window) Fail("Cannot open a window for OpenGL ES 3");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("Cannot draw with OpenGL ES 3");
}

}  // namespace engine
