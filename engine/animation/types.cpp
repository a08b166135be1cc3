/*
 * Registers `Animator` with the given registry, which makes the component known by type.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/assets/type.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator>();
}

}  // namespace engine
