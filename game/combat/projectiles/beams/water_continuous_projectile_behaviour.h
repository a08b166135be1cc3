#pragma once

#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"

namespace game {

/// A stream that pushes what it hits down the lane. It ends at what stands in front, and grows back when that is gone.
class WaterContinuousProjectileBehaviour : public ContinuousProjectileBehaviour {
public:
    static void Describe(Type<WaterContinuousProjectileBehaviour>& type);

    void Recycle() override;

private:
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;
    void OnLateFrame() override;

    Ref<SceneObject> waterObject;  ///< The visible stream, stretched along its z.
    int divider = 1;               ///< The stream's length at scale 1.
    int maxPushCount = 4;          ///< Pushes that one object takes after its first, from all streams together.
};

}  // namespace game
