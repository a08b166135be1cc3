/*
 * Finds out whether the interface lies under a screen point, be it the pointer or the projected
 * position of a scene object. Both questions cast a ray through the event system and hand the hits
 * to the same layer test. IsObjectInView stands apart and only compares viewport coordinates.
 */
#include "game/shell/widgets/ui_over_object_checker.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/event_system.h"
#include "game/shell/flow/camera_controller.h"

namespace game::UiOverObjectChecker {

std::vector<Ref<SceneObject>> GetEventSystemRaycastResults(Vec2 screenPoint) {
    return EventSystem::RaycastAll(screenPoint);
}

bool IsPointerOverUIElement(const std::vector<Ref<SceneObject>>& hits) {
    const Layer ui = Layer::Named("UI");
    for (const Ref<SceneObject>& hit : hits) {
        // The object hit may be a child on another layer, so its ancestors are tried up to the
        // root. No hits at all give false.
        for (Ref<SceneObject> object = hit; object; object = object->Parent()) {
            if (object->GetLayer() == ui) return true;
        }
    }
    return false;
}

bool IsPointerOverUIElement() {
    return IsPointerOverUIElement(GetEventSystemRaycastResults(Input::PointerPosition()));
}

bool CheckIfThereUIOverObject(const SceneObject& object) {
    // Converting to Vec2 drops the depth, which the ray cast does not take.
    const Vec2 point{CameraController::MainCamera()->WorldToScreenPoint(object.Position())};
    return IsPointerOverUIElement(GetEventSystemRaycastResults(point));
}

bool IsObjectInView(const Camera& camera, const SceneObject& objectToCheck) {
    const Vec3 point = camera.WorldToViewportPoint(objectToCheck.Position());
    // The comparisons are strict: a point at x = 0.5, y = 1 counts as out of view.
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

}  // namespace game::UiOverObjectChecker
