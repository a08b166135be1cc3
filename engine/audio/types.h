/*
 * Declares the audio registration function, needing only a forward-declared registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
