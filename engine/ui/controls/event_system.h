#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/pointer.h"

namespace engine {

/// Finds what lies under the pointer on the screen canvases and sends it the pointer events, at the start of each
/// frame and also while the world is paused.
class EventSystem {
public:
    /// The objects that catch the pointer at a screen point, the uppermost first: those with a pointer or drag handler
    /// and those with a graphic that is a `raycastTarget`.
    static std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint);
    /// The uppermost of them; empty when there is none.
    static Ref<SceneObject> Raycast(Vec2 screenPoint);
    /// The object whose pointer handlers a press there would reach.
    static Ref<SceneObject> PressTargetAt(Vec2 screenPoint);

    /// How many pixels a held pointer moves before a drag begins.
    static int DragThreshold();
    static void SetDragThreshold(int pixels);
    /// Whether the press that is held, or that has just ended, has kept within the drag threshold of where it went
    /// down all along: a tap, and not a swipe.
    static bool PressIsTap();

    /// Rectangles and graphics report here when they are enabled, so that a raycast need not search the scene.
    static void Consider(SceneObject& object);
};

}  // namespace engine
