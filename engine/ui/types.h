/*
 * Declares the UI's type registration, needing no more than the registry's name.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
