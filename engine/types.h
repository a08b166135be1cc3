#pragma once

#include "engine/assets/type.h"

namespace engine {

/// Registers the component types of this layer.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
