/*
 * Declares the registration of the particle types without including their headers.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace engine
