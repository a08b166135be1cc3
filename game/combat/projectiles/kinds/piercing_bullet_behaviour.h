#pragma once

#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

/// Passes through as many receivers as its special value, leaving holes, and then is an ordinary bullet.
class PiercingBulletBehaviour : public ProjectileBehaviour {
public:
    static void Describe(Type<PiercingBulletBehaviour>& type);

    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

private:
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;

    void TryDecal(const SceneObject& touched, Vec3 point) const;

    Template<> bulletHoleDecal;
    int maxPierceCount = 0;
    int _piercedObjCount = 0;
};

}  // namespace game
