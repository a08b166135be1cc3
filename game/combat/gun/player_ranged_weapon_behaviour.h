#pragma once

#include <vector>

#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/weapon_types.h"
#include "game/combat/projectiles/firing.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ContinuousProjectileBehaviour;
class RangedWeaponBehaviour;
class WeaponAbilityRouletteBehaviour;

/// A simpler firearm than the gun: it has a roulette but no parts, uses several muzzles in turn, and can run empty.
class PlayerRangedWeaponBehaviour : public Component {
public:
    static inline StaticEvent<RangedWeaponBehaviour&> CollidedWithObstacle;

    static void Describe(Type<PlayerRangedWeaponBehaviour>& type);

    void Init(bool useRunnerConfig, std::vector<AbilityRef> initialAbilities);
    void Dispose();
    bool Initialized() const { return _initialized; }

    /// Switches firing and the roulette's spinning. There is no reloading; beams use no rounds.
    void ToggleFire(bool toggle);
    bool IsFiring() const { return _isFiring; }
    void ToggleHand(bool toggle);
    /// Moves it, and the rest position of its recoil with it.
    void SetLocalPos(Vec3 pos);

    // With the active ability, so they need `Init`.

    const game::AbilityStats& AbilityStats() const { return ActiveAbility()->AbilityStats(); }
    float Damage() const;
    float Range() const;
    /// Shots in ten seconds.
    float FireRate() const;

    WeaponTypes WeaponType() const { return _weaponType; }
    float GapBetweenBodies() const { return gapBetweenBodies; }
    Ref<SceneObject> LeftHandPoint() const { return _leftHandIK; }
    Ref<SceneObject> RightHandPoint() const { return _rightHandIK; }
    Ref<WeaponAbilityRouletteBehaviour> AbilityRoulette() const { return abilityRoulette; }
    const std::vector<Ref<MeshRenderer>>& BoundsRenderers() const { return boundRenderers; }
    const std::vector<Ref<SceneObject>>& ProjectileSpawnPoints() const { return projectileSpawnPoints; }
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }

    /// One firing interval after the last round.
    Event<> OutOfAmmo;
    Event<ProjectileBehaviour&> ProjectileLaunched;

private:
    void OnCreate() override;
    void CheckMuzzles() const;
    const AbilityRef& ActiveAbility() const;

    Routine KeepFiring();
    Routine HoldBeam();
    Ref<ProjectileBehaviour> SpawnAtNextMuzzle();
    void Fire(ProjectileBehaviour& shot);

    WeaponTypes _weaponType = WeaponTypes::None;
    float _damage = 0;
    float fireRate = 0;
    float _recoilFactor = 0;
    float _recoilDuration = 0.1f;
    float gapBetweenBodies = 0;
    int _maxAmmoCount = UnlimitedAmmo;
    Ref<SceneObject> _leftHandIK;
    Ref<SceneObject> _rightHandIK;
    Ref<SceneObject> handObj;
    Ref<ParticleSystem> _muzzleFlashParticle;
    Ref<Text> levelText;
    Ref<WeaponAbilityRouletteBehaviour> abilityRoulette;
    std::vector<Ref<MeshRenderer>> boundRenderers;
    std::vector<Ref<SceneObject>> projectileSpawnPoints;

    std::vector<Ref<Collider>> _colliders;
    Ref<ContinuousProjectileBehaviour> _continuousProjectile;
    RoutineHandle _firingRoutine;
    Vec3 _initialLocalPos{0};
    std::size_t _projectileSpawnPointIndex = 0;
    int _ammoCount = 0;
    bool _isFiring = false;
    bool _useRunnerConfig = false;
    bool _initialized = false;
};

}  // namespace game
