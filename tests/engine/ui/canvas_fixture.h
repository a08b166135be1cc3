#pragma once

#include "engine/scene/screen.h"
#include "engine/ui/ui.h"
#include "tests/support/fixture.h"

namespace engine {

/// A screen canvas on which a unit is a pixel.
class CanvasTest : public WorldTest {
protected:
    CanvasTest() {
        Screen::SetSize({720, 1280});
        canvas = Spawn(R"({"components": {"Canvas": {}}})");
    }

    /// Puts a template on the canvas and lays it out.
    Ref<SceneObject> Show(const std::string& json) {
        const Ref<SceneObject> shown = Spawn(json, canvas);
        Step();
        return shown;
    }
    template <class T>
    Ref<T> Find(std::string_view name) const {
        return canvas->Find(name)->Get<T>();
    }
    Rect RectOf(std::string_view name) const { return RectTransform::WorldRectOf(*canvas->Find(name)); }

    Ref<SceneObject> canvas;
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << "which spans " << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
    return Distance(arg.min, Vec2{left, bottom}) < 0.02f && Distance(arg.max, Vec2{right, top}) < 0.02f;
}

}  // namespace engine
