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

    /// How far a held pointer moves before a drag begins, in units of the screen canvas, so that it is the same share
    /// of the screen at every size.
    static int DragThreshold();
    static void SetDragThreshold(int units);
    /// Whether the press that is held, or that has just ended, is a tap and not a swipe: no drag has taken it over,
    /// and it has kept nearer than `TapSlop` to where it went down all along.
    static bool PressIsTap();

    /// In units of the screen canvas, so that it is the same share of the screen at every size. A phone's touch slop is
    /// eight density-independent points; the phones of today are 850 to 960 such points high, whatever their pixels,
    /// which makes eight of them 10.7 to 12 of the 1280 units (on an older 16:9 phone, 640 points high, 16). No more
    /// than 12, so that a swipe of 8% across the narrowest button that spends (an upgrade, 160 units at 400x1000) is no
    /// tap.
    static constexpr float TapSlop = 12;

    /// Rectangles and graphics report here when they are enabled, so that a raycast need not search the scene.
    static void Consider(SceneObject& object);
};

}  // namespace engine
