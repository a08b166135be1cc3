#pragma once

#include <vector>

#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

class IHitReceiver;

/// Strikes a receiver and flies on to the nearest that it has not struck yet, as often as its special value.
class ChainProjectileBehaviour : public ProjectileBehaviour {
public:
    static void Describe(Type<ChainProjectileBehaviour>& type);

    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

private:
    virtual void ShowStrike(const SceneObject& victim) const = 0;
    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;

    Ref<IHitReceiver> NextTarget() const;

    float jumpRadius = 5;
    int maxJumpCount = 0;
    int _jumpCount = 0;
    std::vector<Ref<IHitReceiver>> strikeList;
};

/// A chain shot that calls a bolt down on each victim.
class LightningBulletBehaviour : public ChainProjectileBehaviour {
public:
    static void Describe(Type<LightningBulletBehaviour>& type);

    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

private:
    void ShowStrike(const SceneObject& victim) const override;

    Ref<ParticleSystem> trailParticle;
};

/// A chain shot that glances off each victim with a spark.
class RicochetArrowProjectileBehaviour : public ChainProjectileBehaviour {
private:
    void ShowStrike(const SceneObject& victim) const override;
};

}  // namespace game
