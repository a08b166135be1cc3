/*
 * Passes one registry through the registration function of each engine module in turn, so a single
 * call makes their component types known. A new module needs its own call here, or this function
 * leaves its types out.
 */
#include "engine/types.h"

#include "engine/animation/types.h"
#include "engine/audio/types.h"
#include "engine/camera/types.h"
#include "engine/navigation/types.h"
#include "engine/particles/types.h"
#include "engine/physics/types.h"
#include "engine/render/types.h"
#include "engine/tween/types.h"
#include "engine/ui/types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterCameraTypes(types);
    RegisterParticleTypes(types);
    RegisterTweenTypes(types);
    RegisterUiTypes(types);
}

}  // namespace engine
