#pragma once

#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

/// Blows up at the first receiver that it touches. All receivers within its special value take the full damage.
class ExplosiveProjectileBehaviour : public ProjectileBehaviour {
public:
    static void Describe(Type<ExplosiveProjectileBehaviour>& type);

    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

private:
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;

    Template<ParticleSystem> _explosionParticlePrefab;
    Ref<ParticleSystem> _trailParticle;
    Asset<Sound> explosionSound;
    float _explosionRadius = 0;
};

}  // namespace game
