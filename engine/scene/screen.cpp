/*
 * Keeps one surface size for each world, at least one pixel on either side, and raises `Resized`
 * only after a real change.
 */
#include "engine/scene/screen.h"

namespace engine {

namespace {

struct Surface {
    Vec2 size{540, 960};
};
PerWorld<Surface> surface;

}  // namespace

Vec2 Screen::Size() {
    return surface->size;
}

void Screen::SetSize(Vec2 pixels) {
    pixels = glm::max(pixels, Vec2{1});
    if (pixels == surface->size) return;
    surface->size = pixels;
    Resized.Raise();
}

}  // namespace engine
