/*
 * Registers the camera, first-touch, game and scene components in one call, which spares the
 * caller their headers.
 */
#include "game/shell/flow/types.h"

#include "game/shell/flow/camera_controller.h"
#include "game/shell/flow/first_touch_detector.h"
#include "game/shell/flow/game_controller.h"
#include "game/shell/flow/scene_controller.h"

namespace game {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<CameraController, FirstTouchDetector, GameController, SceneController>();
}

}  // namespace game
