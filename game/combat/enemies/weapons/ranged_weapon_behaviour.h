#pragma once

#include <map>
#include <vector>

#include "game/combat/gun/weapon_types.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/projectile_type.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class Text;
}  // namespace engine

namespace game {

class ProjectileBehaviour;

/// A character's gun. While switched on, it fires volleys straight ahead until its ammunition runs out.
class RangedWeaponBehaviour : public Component {
public:
    Event<> OutOfAmmo;
    Event<ProjectileBehaviour&> ProjectileLaunched;

    static void Describe(Type<RangedWeaponBehaviour>& type);

    /// Loads it. With `useRunnerConfig`, its stats get the bonuses of the run.
    void Init(Layer projectileLayer, bool useRunnerConfig);
    /// The first volley leaves at once. An empty gun stays switched on.
    void ToggleFire(bool toggle);
    void Dispose();
    /// Moves it, and makes that the place that it recoils from.
    void SetLocalPos(Vec3 pos);
    void ToggleHand(bool /*toggle*/) {}

    float Damage() const;
    float Range() const;
    /// Volleys in ten seconds.
    float FireRate() const;
    const Template<ProjectileBehaviour>& GetCurrentProjectile() const { return projectilePrefabs.at(_projectileType); }
    WeaponTypes WeaponType() const { return _weaponType; }
    const std::vector<Ref<SceneObject>>& ProjectileSpawnPoints() const { return projectileSpawnPoints; }
    Ref<SceneObject> LeftHandPoint() const { return _leftHandIK; }
    Ref<SceneObject> RightHandPoint() const { return _rightHandIK; }
    Bounds GetBounds() const;
    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
    bool IsFiring() const { return _isFiring; }
    bool Initialized() const { return _initialized; }

private:
    void OnCreate() override;
    void CheckCanFire() const;
    Routine KeepFiring();
    void Fire();

    WeaponTypes _weaponType = WeaponTypes::None;
    int _damage = 1;
    float effectiveRange = 20;
    float _fireRate = 10;
    int _maxAmmoCount = UnlimitedAmmo;  ///< Volleys.
    std::map<ProjectileType, Template<ProjectileBehaviour>> projectilePrefabs;
    ProjectileType _projectileType = ProjectileType::Bullet;
    std::vector<Ref<SceneObject>> projectileSpawnPoints;  ///< Volleys leave from them in turn.
    bool _hasMultiProjectile = false;
    int _pelletCount = 1;
    int projectileSpawnMultiplier = 1;  ///< Without pellets, the shots stand side by side.
    float _maxSpread = 0;
    Ref<ParticleSystem> _muzzleFlashParticle;
    float _recoilFactor = 0;
    float _recoilDuration = 0.1f;
    Ref<Text> levelText;
    Ref<SceneObject> _leftHandIK;
    Ref<SceneObject> _rightHandIK;
    Ref<MeshRenderer> renderer;

    int _ammoCount = 0;
    std::size_t _projectileSpawnPointIndex = 0;
    Layer _projectileLayer;
    bool _useRunnerConfig = false;
    bool _isFiring = false;
    bool _initialized = false;
    RoutineHandle _firingRoutine;
    Vec3 _initialLocalPos{0};
    Ref<Rigidbody> _rigidbody;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace game
