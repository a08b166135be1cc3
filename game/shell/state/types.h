/*
 * Declares the registration of the state types, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterStateTypes(engine::TypeRegistry& types);

}  // namespace game
