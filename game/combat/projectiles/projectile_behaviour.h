#pragma once

#include "game/combat/projectiles/projectile_type.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Sound;
class TrailRenderer;
}  // namespace engine

namespace game {

/// A shot, as the things that it hits see it.
class IProjectile {
public:
    virtual ~IProjectile() = default;

    virtual int Damage() const = 0;
    virtual Vec3 HitForce() const = 0;
    virtual ProjectileType GetProjectileType() const = 0;
};

/// The plain shot, and the base of all others. It flies level until it has covered its range and then falls. Its first
/// contact spends it; once it has come to rest, it sinks into the ground and destroys itself.
class ProjectileBehaviour : public Component, public IProjectile {
public:
    static void Describe(Type<ProjectileBehaviour>& type);

    /// Starts the flight, or starts it anew. The length of `dir` scales the speed; a negative damage counts as 0. What
    /// `specialStat` means is up to the kind of shot.
    virtual void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0);
    virtual void ToggleTrail(bool toggle);
    /// Sinks it into the ground and destroys it.
    virtual void Recycle();
    /// Stops its routines and tweens.
    virtual void Dispose();

    int Damage() const override { return _weaponBonusDamage; }
    Vec3 HitForce() const override { return _hitForce * Object().Forward(); }
    ProjectileType GetProjectileType() const override { return projectileType; }
    /// True from the launch to the contact that spends it, or until it sinks.
    bool CanDoDamage() const { return _canDoDamage; }
    /// A beam may have neither a body nor a collider.
    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }
    Ref<Collider> GetCollider() const { return trigger; }

    void SetLayer(Layer layer) { Object().SetLayerWithChildren(layer); }
    /// Lets it pass through `other` unnoticed.
    void IgnoreCollision(Collider& other);

protected:
    /// Gives it its spin at the launch.
    virtual void AddTorque();
    virtual void OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint);

    void OnEnable() override { EmitTrail(false); }

    /// Spins it about `direction`, at `factor` radians a second for each unit of its speed.
    void Spin(Vec3 direction, float factor);
    void EmitTrail(bool emit);
    void PlayLaunchSound() const;
    /// The pooled spark, if it has a hit particle, and then `ShowImpact`.
    void ShowHit(Vec3 point) const;
    /// Its own impact effect, if it has one.
    void ShowImpact(Vec3 point) const;
    /// Lets it fall, and recycles it once `delay` seconds have passed and it has come to rest.
    void Fall(float delay);
    void StopFlightRoutines();

    Ref<Rigidbody> _rigidbody;
    Ref<Collider> trigger;
    float _speed = 25;  ///< Units a second.
    Template<ParticleSystem> _hitParticlePrefab;
    Ref<ParticleSystem> trailVfx;

    int _weaponBonusDamage = 0;
    float _effectiveRange = 0;
    bool _canDoDamage = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override { Dispose(); }

    Routine FallAtRange();
    Routine RecycleAtRest(float delay);

    float _hitForce = 1;
    ProjectileType projectileType = ProjectileType::Bullet;
    bool disappearOnContact = false;
    Ref<TrailRenderer> _trail;
    Template<ParticleSystem> impactVfx;
    Asset<Sound> launchSound;  ///< Heard on top of the gun's own.

    RoutineHandle _distanceCheckRoutine;
    RoutineHandle _stopDetectionRoutine;
};

}  // namespace game
