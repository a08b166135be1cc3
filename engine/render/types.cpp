/*
 * Adds the camera, light, mesh renderer and sky scenery component types to a registry in one call.
 */
#include "engine/render/types.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky_scenery.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Light, MeshRenderer, SkyScenery>();
}

}  // namespace engine
