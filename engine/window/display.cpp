#include "engine/window/display.h"

#include "engine/core/per_world.h"

namespace engine {

Display& Display::Current() {
    static PerWorld<Display> display;
    return *display;
}

}  // namespace engine
