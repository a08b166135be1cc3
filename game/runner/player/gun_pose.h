#pragma once

#include "game/prelude.h"

namespace game {

/// How a gun's model is held during a run. The camera is behind it, where an upright gun shows nothing but its spine.
class GunPose : public Component {
public:
    static void Describe(Type<GunPose>& type) { type.Field("cant", &GunPose::cant).Field("size", &GunPose::size); }

    void Strike() {
        Object().SetLocalRotation(Euler(0, 0, cant));
        Object().SetLocalScale(size);
    }

private:
    float cant = 0;  ///< Degrees about the bore, so that it still points where it shoots.
    float size = 1;
};

}  // namespace game
