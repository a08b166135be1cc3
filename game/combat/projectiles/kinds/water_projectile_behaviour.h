#pragma once

#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

/// A drop of water that pushes what it touches down the lane, by a quarter of its special value.
class WaterProjectileBehaviour : public ProjectileBehaviour {
public:
    static void Describe(Type<WaterProjectileBehaviour>& type);

    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

private:
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;

    Template<ParticleSystem> muzzleWater;
    int maxPushCount = 4;  ///< Pushes that one object takes after its first, from all drops together.
    float _specialStat = 0;
};

}  // namespace game
