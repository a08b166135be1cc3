/*
 * Finds out what the pointer is on by casting a ray into the scene. The interface is not
 * considered, so callers that care about it must ask separately.
 */
#include "game/merge/pieces/pointer_picking.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

Ray MainCameraPointerRay() {
    return Camera::Main()->ScreenPointToRay(Input::PointerPosition());
}

bool FirstHitIs(const SceneObject& object, Ray ray, LayerMask layers) {
    const auto hit = Physics::Raycast(ray, Physics::Unlimited, layers);
    return hit && &hit->collider->Object() == &object;
}

}  // namespace game
