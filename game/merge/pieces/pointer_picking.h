#pragma once

#include "game/prelude.h"

namespace game {

/// From the main camera through the pointer.
Ray MainCameraPointerRay();
/// Whether the nearest collider of `layers` along the ray is on this very object.
bool FirstHitIs(const SceneObject& object, Ray ray, LayerMask layers);

}  // namespace game
