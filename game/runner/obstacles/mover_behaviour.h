#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace game {

/// Slides its object there and back at one speed, from wherever it stands when it is enabled.
class MoverBehaviour : public Component {
public:
    static void Describe(Type<MoverBehaviour>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }
    void Validate() const;

    bool singleMove = false;
    float speed = 1;           ///< Units a second.
    Vec3 relativeMovement{0};  ///< In its parent's space.

    Tween _tween;
};

}  // namespace game
