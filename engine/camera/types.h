/*
 * Declares the camera registration function, needing only a forward-declared registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace engine
