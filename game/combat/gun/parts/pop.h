#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace game {

/// Grows `object` to `fullScale` or shrinks it to nothing, as parts and their labels do. Without a duration it
/// happens within the call, so that hiding and showing in one frame cannot overtake each other.
inline void Pop(SceneObject& object, bool show, Vec3 fullScale, float duration, Action callback) {
    tween::Kill(object);
    const Tween pop = tween::Scale(object, show ? fullScale : Vec3{0}, duration)
                          .Ease(show ? Ease::InBack : Ease::OutBack)
                          .OnComplete(std::move(callback));
    if (duration <= 0) pop.Complete();
}

}  // namespace game
