#include "engine/types.h"

#include "engine/audio/types.h"
#include "engine/render/types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterRenderTypes(types);
}

}  // namespace engine
