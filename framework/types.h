/*
 * Declares the registration call with the registry only forward-declared, which spares callers its
 * header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace framework
