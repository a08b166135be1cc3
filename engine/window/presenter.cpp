/*
 * Each call swaps at most once: after drawing, or, for a late renderer, before it, so that the
 * held frame is not drawn over.
 */
#include "engine/window/presenter.h"

#include "engine/render/renderer.h"
#include "engine/window/display.h"

namespace engine {

void Presenter::Draw() {
    const bool late = _renderer.PresentsLate();
    if (late && _waiting) _surface.Present();
    const Vec2 size = _surface.PixelSize();
    _renderer.DrawToWindow(int(size.x), int(size.y));
    Display::Current().readyForPlay = _renderer.ReadyForPlay();
    _waiting = late;
    if (!late) _surface.Present();
}

}  // namespace engine
