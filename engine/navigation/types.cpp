/*
 * Enters NavAgent and NavSurface in the TypeRegistry that the caller passes in.
 */
#include "engine/navigation/types.h"

#include "engine/assets/type.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavAgent, NavSurface>();
}

}  // namespace engine
