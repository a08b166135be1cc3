#pragma once

#include "game/prelude.h"

namespace game {

/// Marks a collider in which piercing bullets leave holes.
class DecalTarget : public Component {
public:
    static void Describe(Type<DecalTarget>& type) {
        type.Field("TargetParent", &DecalTarget::TargetParent).Action("GetSelf", &DecalTarget::GetSelf);
    }

    void GetSelf() { TargetParent = Object(); }

    Ref<SceneObject> TargetParent;  ///< What the holes move with; this object unless given.
};

}  // namespace game
