/*
 * Adds the brain, the virtual camera, its follow and aim helpers and the path to a registry.
 */
#include "engine/camera/types.h"

#include "engine/assets/type.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/waypoint_path.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraBrain, VirtualCamera, FollowOffset, LookAtAim, WaypointPath>();
}

}  // namespace engine
