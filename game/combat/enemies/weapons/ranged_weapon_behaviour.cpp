/*
 * Fires an enemy or other character's gun in volleys from a routine that `ToggleFire` starts and
 * stops. `Init` comes first, since it fills the ammunition and sets the layer that the shots get.
 * Each pass of the routine fires one volley, spends one unit of ammunition and waits for the next
 * turn, until the gun is switched off or runs dry. The stats pass through the runner config only
 * if `Init` asked for it.
 */
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/shell/state/runner_config.h"

namespace game {

namespace {

constexpr float RowSpacing = 0.5f;

}  // namespace

void RangedWeaponBehaviour::Describe(Type<RangedWeaponBehaviour>& type) {
    using Self = RangedWeaponBehaviour;
    type.Field("weaponType", &Self::_weaponType)
        .Field("damage", &Self::_damage)
        .Field("effectiveRange", &Self::effectiveRange)
        .Field("fireRate", &Self::_fireRate)
        .Field("maxAmmoCount", &Self::_maxAmmoCount)
        .Field("projectilePrefabs", &Self::projectilePrefabs)
        .Field("projectileType", &Self::_projectileType)
        .Field("projectileSpawnPoints", &Self::projectileSpawnPoints)
        .Field("hasMultiProjectile", &Self::_hasMultiProjectile)
        .Field("pelletCount", &Self::_pelletCount)
        .Field("projectileSpawnMultiplier", &Self::projectileSpawnMultiplier)
        .Field("maxSpread", &Self::_maxSpread)
        .Field("muzzleFlashParticle", &Self::_muzzleFlashParticle)
        .Field("recoilFactor", &Self::_recoilFactor)
        .Field("recoilDuration", &Self::_recoilDuration)
        .Field("levelText", &Self::levelText)
        .Field("leftHandIK", &Self::_leftHandIK)
        .Field("rightHandIK", &Self::_rightHandIK)
        .Field("renderer", &Self::renderer, ".")
        .Check(&Self::CheckCanFire);
}

// Firing relies on both checks: a volley takes its muzzle from the list, and
// `GetCurrentProjectile` looks up the shot with `at`, which throws on a missing key.
void RangedWeaponBehaviour::CheckCanFire() const {
    if (projectileSpawnPoints.empty()) throw std::invalid_argument("a gun needs a muzzle in projectileSpawnPoints");
    if (!projectilePrefabs.contains(_projectileType)) {
        throw std::invalid_argument("projectilePrefabs has no shot for the gun's projectileType");
    }
}

void RangedWeaponBehaviour::OnCreate() {
    if (levelText) levelText->SetText(WeaponLevelText(_weaponType));
    _initialLocalPos = Object().LocalPosition();
    _rigidbody = Object().Get<Rigidbody>();
    _colliders = Object().GetAllInChildren<Collider>();
}

// Refilling does not start the routine. A gun that ran dry is still switched on, so it has to be
// switched off and on again to fire.
void RangedWeaponBehaviour::Init(Layer projectileLayer, bool useRunnerConfig) {
    _projectileLayer = projectileLayer;
    _useRunnerConfig = useRunnerConfig;
    _ammoCount = FullAmmo(_maxAmmoCount);
    _initialized = true;
}

void RangedWeaponBehaviour::ToggleFire(bool toggle) {
    // A repeated call with the same value changes nothing, so it cannot restart the routine and
    // release an extra volley.
    if (toggle == _isFiring) return;
    _isFiring = toggle;
    _firingRoutine.Stop();
    if (toggle && _ammoCount > 0) _firingRoutine = StartRoutine(KeepFiring());
}

void RangedWeaponBehaviour::Dispose() {
    // A recoil still under way would otherwise go on moving the gun.
    tween::Kill(Object());
    _firingRoutine.Stop();
    _initialized = false;
}

void RangedWeaponBehaviour::SetLocalPos(Vec3 pos) {
    _initialLocalPos = pos;
    Object().SetLocalPosition(pos);
}

float RangedWeaponBehaviour::Damage() const {
    return _useRunnerConfig ? RunnerConfig::CalculatePowerPerHit(float(_damage), 1, NoCap) : float(_damage);
}

float RangedWeaponBehaviour::Range() const {
    return _useRunnerConfig ? RunnerConfig::CalculateRange(effectiveRange, NoCap) : effectiveRange;
}

float RangedWeaponBehaviour::FireRate() const {
    return _useRunnerConfig ? RunnerConfig::CalculateFireRate(_fireRate, NoCap) : _fireRate;
}

Bounds RangedWeaponBehaviour::GetBounds() const {
    return renderer->WorldBounds();
}

Routine RangedWeaponBehaviour::KeepFiring() {
    for (Cadence cadence; _isFiring;) {
        Fire();
        // Tested right after the volley, so `OutOfAmmo` comes with the last shot and not one
        // interval later. With 3 volleys loaded, it is raised on the third.
        if (_ammoCount <= 0) {
            OutOfAmmo.Raise();
            co_return;
        }
        // The rate is read anew for each wait, so a change in the run's bonuses takes effect
        // without switching the gun off.
        co_await cadence.NextShot(FireRate());
    }
}

void RangedWeaponBehaviour::Fire() {
    const SceneObject& muzzle = TakeTurn(projectileSpawnPoints, _projectileSpawnPointIndex);

    // The multiplier applies to pellets too: 5 pellets with a multiplier of 2 make 10 shots, all
    // from the same muzzle.
    const int shots = (_hasMultiProjectile ? _pelletCount : 1) * projectileSpawnMultiplier;
    for (int i = 0; i < shots; ++i) {
        // Centres the row on the muzzle. Three shots stand at -0.5, 0 and 0.5, and two at -0.25
        // and 0.25. Pellets share one point and are parted by their spread alone.
        const float aside = _hasMultiProjectile ? 0 : (float(i) - float(shots - 1) / 2) * RowSpacing;
        const auto shot = SpawnShot(GetCurrentProjectile(), muzzle.Position() + axis::Right * aside, muzzle.Rotation());
        shot->SetLayer(_projectileLayer);
        // The direction comes from the gun, while the muzzle gives only the starting place and
        // rotation. Fractions of damage are dropped, so 2.9 hits for 2.
        shot->Launch(Scatter(Object().Forward(), _maxSpread), TruncateToInt(Damage()), Range());
        ProjectileLaunched.Raise(*shot);
    }
    if (_muzzleFlashParticle) _muzzleFlashParticle->Play();
    // A volley costs one unit however many shots it holds.
    --_ammoCount;
    Recoil(Object(), _initialLocalPos, _recoilFactor, _recoilDuration);
}

}  // namespace game
