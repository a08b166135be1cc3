/*
 * Declares the registration of the navigation types; TypeRegistry needs only a declaration.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace engine
