/*
 * Runs a firearm from one coroutine. ToggleFire starts KeepFiring, which looks at the roulette's
 * active ability before each shot and either launches a bullet through Fire or hands over to
 * HoldBeam until the beam ends. Damage and range come from that ability and, when Init asked for
 * it, go through RunnerConfig, so Init has to come before firing and before those stats are read.
 * The ammo count and the muzzle index outlive the coroutine: stopping and starting again carries
 * on with the rounds that are left.
 */
#include "game/combat/gun/player_ranged_weapon_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/shell/state/runner_config.h"

namespace game {

void PlayerRangedWeaponBehaviour::Describe(Type<PlayerRangedWeaponBehaviour>& type) {
    using Self = PlayerRangedWeaponBehaviour;
    type.Field("weaponType", &Self::_weaponType)
        .Required("damage", &Self::_damage)
        .Required("fireRate", &Self::fireRate)
        .Field("recoilFactor", &Self::_recoilFactor)
        .Field("recoilDuration", &Self::_recoilDuration)
        .Field("gapBetweenBodies", &Self::gapBetweenBodies)
        .Field("maxAmmoCount", &Self::_maxAmmoCount)
        .Field("leftHandIK", &Self::_leftHandIK)
        .Field("rightHandIK", &Self::_rightHandIK)
        .Field("handObj", &Self::handObj)
        .Field("muzzleFlashParticle", &Self::_muzzleFlashParticle)
        .Field("levelText", &Self::levelText)
        .Required("abilityRoulette", &Self::abilityRoulette)
        .Field("boundRenderers", &Self::boundRenderers)
        .Required("projectileSpawnPoints", &Self::projectileSpawnPoints)
        .Check(&Self::CheckMuzzles);
}

void PlayerRangedWeaponBehaviour::CheckMuzzles() const {
    // TakeTurn takes the index modulo the number of muzzles, and HoldBeam attaches to the front
    // one, so neither can work with an empty list.
    if (projectileSpawnPoints.empty()) throw std::invalid_argument("a weapon needs at least one spawn point");
}

void PlayerRangedWeaponBehaviour::OnCreate() {
    if (levelText) levelText->SetText(WeaponLevelText(_weaponType));
    _colliders = Object().GetAllInChildren<Collider>();
    // The count is filled only here. An unlimited weapon starts at the largest int, so the firing
    // loop needs no special case for it.
    _ammoCount = FullAmmo(_maxAmmoCount);
}

void PlayerRangedWeaponBehaviour::Init(bool useRunnerConfig, std::vector<AbilityRef> initialAbilities) {
    _useRunnerConfig = useRunnerConfig;
    // Recoil swings around this position, so the weapon must already sit where it is held.
    // SetLocalPos replaces it later.
    _initialLocalPos = Object().LocalPosition();
    abilityRoulette->Init(UsableAbilities(std::move(initialAbilities)));
    abilityRoulette->AbilityActivated.Subscribe(this, [](const WeaponAbilityBehaviour& ability) {
        RunnerConfig::FireRateMultiplier() = ability.FireRateMultiplier();
    });
    _initialized = true;
}

void PlayerRangedWeaponBehaviour::Dispose() {
    // A recoil still under way would otherwise go on moving the object.
    tween::Kill(Object());
    _firingRoutine.Stop();
    abilityRoulette->Dispose();
    abilityRoulette->AbilityActivated.Unsubscribe(this);
    _initialized = false;
}

void PlayerRangedWeaponBehaviour::ToggleFire(bool toggle) {
    // Repeating the current state does nothing, so a second call with true can't start another
    // firing routine beside the first.
    if (toggle == _isFiring) return;
    _isFiring = toggle;
    abilityRoulette->ToggleSpin(toggle);
    if (!toggle) {
        _firingRoutine.Stop();
    } else if (_ammoCount > 0) {
        // A routine that was stopped inside HoldBeam never reached its own clean-up, so its beam
        // may still be held here.
        DestroyBeam(_continuousProjectile);
        _firingRoutine = StartRoutine(KeepFiring());
    }
}

void PlayerRangedWeaponBehaviour::ToggleHand(bool toggle) {
    if (handObj) handObj->SetActive(toggle);
}

void PlayerRangedWeaponBehaviour::SetLocalPos(Vec3 pos) {
    _initialLocalPos = pos;
    // A running recoil heads for targets worked out from the old rest position and would pull the
    // weapon back there.
    tween::Kill(Object());
    Object().SetLocalPosition(pos);
}

const AbilityRef& PlayerRangedWeaponBehaviour::ActiveAbility() const {
    return abilityRoulette->ActiveAbility();
}

float PlayerRangedWeaponBehaviour::Damage() const {
    // Without the runner config, a damage of 5 and a multiplier of 1.5 give 7.5, which Fire and
    // HoldBeam round up to 8.
    const float multiplier = ActiveAbility()->DamageMultiplier();
    return _useRunnerConfig ? RunnerConfig::CalculatePowerPerHit(_damage, multiplier, NoCap) : _damage * multiplier;
}

float PlayerRangedWeaponBehaviour::Range() const {
    const float range = ActiveAbility()->Range();
    return _useRunnerConfig ? RunnerConfig::CalculateRange(range, NoCap) : range;
}

float PlayerRangedWeaponBehaviour::FireRate() const {
    return _useRunnerConfig ? RunnerConfig::CalculateFireRate(fireRate, NoCap) : fireRate;
}

Routine PlayerRangedWeaponBehaviour::KeepFiring() {
    // Damage, Range and AbilityStats dereference the active ability, so nothing is fired until the
    // roulette has one.
    co_await Until([this] { return bool(ActiveAbility()); });
    for (Cadence cadence; _ammoCount > 0;) {
        if (ActiveAbility()->IsBeam()) {
            // Comes back when the ability's type changes or the beam is gone. If the ability is
            // still a beam, the next pass spawns a new one. Cadence carries over at most a frame,
            // so the time spent on the beam isn't made up in a burst of bullets.
            co_await HoldBeam();
        } else {
            if (AbilityStats().BulletPrefab) Fire(*SpawnAtNextMuzzle());
            // Stands outside the check for a prefab, so an ability without a bullet still waits
            // its interval, uses no round and can't keep the loop running without a pause.
            co_await cadence.NextShot(FireRate());
        }
    }
    OutOfAmmo.Raise();
}

Routine PlayerRangedWeaponBehaviour::HoldBeam() {
    // A copy, so that the loop can still compare with the ability the beam began with after the
    // roulette has moved on.
    const AbilityRef held = ActiveAbility();
    _continuousProjectile = SpawnAtNextMuzzle().As<ContinuousProjectileBehaviour>();
    _continuousProjectile->AttachTo(*projectileSpawnPoints.front(), held);

    // Types are compared, not abilities, so a switch to another ability of the same type keeps the
    // beam and the old rate multiplier. A rate of 20 with a multiplier of 2 makes 40 ticks in ten
    // seconds, one every 0.25 seconds.
    for (Cadence cadence; _continuousProjectile && ActiveAbility()->Type() == held->Type();) {
        _continuousProjectile->Detect(CeilToInt(Damage()));
        co_await cadence.NextShot(FireRate() * held->FireRateMultiplier());
    }
    // Otherwise it has destroyed itself, as it does when an ability choice opens.
    if (_continuousProjectile) {
        Log::Info("Continuous ability changed, destroying: {}", _continuousProjectile->Object().Name());
        DestroyBeam(_continuousProjectile);
    }
}

Ref<ProjectileBehaviour> PlayerRangedWeaponBehaviour::SpawnAtNextMuzzle() {
    const SceneObject& muzzle = TakeTurn(projectileSpawnPoints, _projectileSpawnPointIndex);
    return SpawnShot(AbilityStats().BulletPrefab, muzzle.Position(), muzzle.Rotation());
}

void PlayerRangedWeaponBehaviour::Fire(ProjectileBehaviour& shot) {
    shot.Launch(Object().Forward(), CeilToInt(Damage()), Range(), 1, AbilityStats().SpecialEffectValue);
    // Raised after the launch, so listeners get a shot that already has its damage and range.
    ProjectileLaunched.Raise(shot);
    Swell(shot);
    if (_muzzleFlashParticle) _muzzleFlashParticle->Play();
    --_ammoCount;
    // Skipped while the previous kick is running. With the default duration of 0.1 seconds, that
    // takes more than 100 shots in ten seconds.
    Recoil(Object(), _initialLocalPos, _recoilFactor, _recoilDuration);
}

}  // namespace game
