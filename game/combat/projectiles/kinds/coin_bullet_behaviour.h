#pragma once

#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

/// A flipping coin that pays its special value for every receiver that it touches.
class CoinBulletBehaviour : public ProjectileBehaviour {
public:
    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

private:
    void AddTorque() override;
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;

    int _coinAmount = 0;
};

}  // namespace game
