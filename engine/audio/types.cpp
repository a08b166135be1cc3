/*
 * Makes AudioSource available to content by adding it to the given registry.
 */
#include "engine/audio/types.h"

#include "engine/assets/type.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
}

}  // namespace engine
