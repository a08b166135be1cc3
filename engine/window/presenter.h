#pragma once

#include "engine/core/math.h"

namespace engine {

class Renderer;

/// Draws each frame of the game onto a surface and shows it there, when the renderer says it is best shown
/// (`Renderer::PresentsLate`): at once, or at the start of the next frame's drawing. Call `Draw` in the world's
/// drawing phase.
class Presenter {
public:
    /// What the frames are shown on: a window, say.
    class Surface {
    public:
        /// The whole of it, in pixels.
        virtual Vec2 PixelSize() const = 0;
        /// Shows what was drawn onto it.
        virtual void Present() = 0;

    protected:
        ~Surface() = default;
    };

    /// Both must outlive it.
    Presenter(Renderer& renderer, Surface& surface) : _renderer(renderer), _surface(surface) {}

    /// Draws the current world, shows it or the frame before it, and tells `Display` whether the device is ready
    /// for play.
    void Draw();

private:
    Renderer& _renderer;
    Surface& _surface;
    bool _waiting = false;  ///< A frame is drawn that has not been shown.
};

}  // namespace engine
