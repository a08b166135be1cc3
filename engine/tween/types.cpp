/*
 * Adds the two concrete tween components to the registry; their abstract base AuthoredTween is
 * left out.
 */
#include "engine/tween/types.h"

#include "engine/assets/type.h"
#include "engine/tween/tween_animation.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& types) {
    types.Add<TweenAnimation, TweenPath>();
}

}  // namespace engine
