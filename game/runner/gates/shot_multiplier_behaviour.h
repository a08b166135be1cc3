#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/combat/projectiles/hit_receiver.h"
#include "game/runner/player/collectable.h"

namespace engine {
class ParticleSystem;
class Sound;
}  // namespace engine

namespace game {

class ContinuousProjectileBehaviour;

/// One barrel of a shot multiplier. It fires along its own forward axis.
class ShotMultiplierGunBarrelBehaviour : public Component {
public:
    static void Describe(Type<ShotMultiplierGunBarrelBehaviour>& type);

    SceneObject& BarrelTip() const { return *gunBarrelTip; }
    /// Launches a shot from the tip, with a range of its own whatever the gun's.
    void Fire(ProjectileBehaviour& projectile, int damage);

private:
    Ref<ParticleSystem> muzzleFlashParticle;
    Ref<SceneObject> gunBarrelTip;
    float _maxSpread = 0.04f;  ///< Of pellets.
};

/// A turret in the lane that fires every shot that hits it again from each of its barrels, and carries a beam on from
/// each for as long as the beam keeps touching it.
class ShotMultiplierBehaviour : public Component, public IHitReceiver, public ICollectable {
public:
    static void Describe(Type<ShotMultiplierBehaviour>& type);

    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool MultipliesShots() const override { return true; }
    /// The runner knocks it away.
    void GetCollected() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// False for a shot that it has swallowed or fired, whose blast or chain may come back to it.
    bool IsNew(const ProjectileBehaviour& shot) const;
    void Multiply(ProjectileBehaviour& shot);
    void Branch(const ContinuousProjectileBehaviour& beam);
    void RemoveBranches();
    Routine PlayRotationAnimation();
    Routine ExpireBranches();
    Routine DetectWithBranches();

    std::vector<Ref<ShotMultiplierGunBarrelBehaviour>> gunBarrels;
    Ref<Collider> trigger;
    Asset<Sound> fireSound;
    bool shouldRotate = false;
    float idleRotateAngle = 120;    ///< Degrees a second until it is first hit,
    float activeRotateAngle = 360;  ///< and from then on.
    bool _canBeCollected = true;
    float _continuosProjectileLifetime = 0.3f;  ///< Seconds that the branches of a beam outlive its last touch.

    std::vector<Ref<ProjectileBehaviour>> _firedShots;
    std::vector<Ref<ContinuousProjectileBehaviour>> _continuousProjectiles;
    float _continuousProjectileRemainingTime = 0;
    float _rotationAngle = 0;
    RoutineHandle _lifetimeRoutine, _detectionRoutine, _spinRoutine;
    Tween _scaleTween;
};

}  // namespace game
