#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Camera;
}

/// Tells whether the interface covers a point of the screen. The interface is whatever catches the pointer and lies on,
/// or below an object on, the layer "UI".
namespace game::UiOverObjectChecker {

std::vector<Ref<SceneObject>> GetEventSystemRaycastResults(Vec2 screenPoint);
bool IsPointerOverUIElement(const std::vector<Ref<SceneObject>>& hits);
bool IsPointerOverUIElement();
/// As seen through the main camera.
bool CheckIfThereUIOverObject(const SceneObject& object);
/// The edge of the picture is outside it. Depth is not tested.
bool IsObjectInView(const Camera& camera, const SceneObject& objectToCheck);

}  // namespace game::UiOverObjectChecker
