/*
 * Makes the particle and ribbon types known to the given registry; a new one must join this list.
 */
#include "engine/particles/types.h"

#include "engine/assets/type.h"
#include "engine/particles/particle_graphic.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/ribbon.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem, ParticleGraphic, TrailRenderer, LineRenderer>();
}

}  // namespace engine
