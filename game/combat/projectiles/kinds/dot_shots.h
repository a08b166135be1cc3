#pragma once

#include <vector>

#include "framework/pool/vfx_controller.h"
#include "game/combat/projectiles/projectile_behaviour.h"

namespace engine {
class Light;
}

namespace game {

/// A shot that goes on hurting: each tick deals its damage times its special value.
class DotProjectileBehaviour : public ProjectileBehaviour {
public:
    static void Describe(Type<DotProjectileBehaviour>& type);

    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

protected:
    explicit DotProjectileBehaviour(Vfx effect) : _effect(effect) {}

    /// Starts the damage on the nearest `DotTargetBehaviour` on or above `touched`, if there is one.
    void ApplyDot(const SceneObject& touched) const;

private:
    const Vfx _effect;
    float duration = 3;
    float dotInterval = 1;
    float damageOverTime = 0;
};

/// Fire, ice or acid. It infects all that it touches, even after it has spent its hit.
class ElementalBulletBehaviour : public DotProjectileBehaviour {
public:
    static void Describe(Type<ElementalBulletBehaviour>& type);

    void ToggleTrail(bool toggle) override;

protected:
    using DotProjectileBehaviour::DotProjectileBehaviour;

    void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) override;

private:
    std::vector<Ref<ParticleSystem>> trailParticles;
};

/// Freezes what it touches.
class IceBulletBehaviour : public ElementalBulletBehaviour {
public:
    IceBulletBehaviour() : ElementalBulletBehaviour(Vfx::IceVapor) {}
};

/// Sets fire to what it touches.
class IncendiaryBulletBehaviour : public ElementalBulletBehaviour {
public:
    static void Describe(Type<IncendiaryBulletBehaviour>& type);
    IncendiaryBulletBehaviour() : ElementalBulletBehaviour(Vfx::BurningFlame) {}

    void ToggleTrail(bool toggle) override;

private:
    Ref<Light> particleLight;
};

/// Poisons what it touches, and spits as it leaves the muzzle.
class AcidProjectileBehaviour : public ElementalBulletBehaviour {
public:
    static void Describe(Type<AcidProjectileBehaviour>& type);
    AcidProjectileBehaviour() : ElementalBulletBehaviour(Vfx::PoisonCloud) {}

    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

private:
    Template<ParticleSystem> muzzleVfx;
};

}  // namespace game
