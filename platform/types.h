#pragma once

#include "engine/assets/type.h"

namespace platform {

/// Registers the components of the placeholder ads and the store's dialogs.
void RegisterPlatformTypes(engine::TypeRegistry& types);

}  // namespace platform
