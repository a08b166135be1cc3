/*
 * Runs a gun whose shots depend on the ability that its roulette wheel currently shows. `Init`
 * picks one wheel, resets the parts and subscribes to the wheel; the stats and the firing need
 * that wheel, so they come after it. `ToggleAutoFire` spins the wheel and starts a routine that
 * fires bullets one by one or hands over to `HoldBeam` while the ability is a beam. Damage, rate
 * and range are computed on each call from base values, part bonuses and the run's config, so
 * changes show from the next shot on.
 */
#include "game/combat/gun/gun_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/gun/gun_audio_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/meta/collections/gun_skin_behaviour.h"
#include "game/meta/collections/skin_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/runner_config.h"

// The part slots are in gun_part_slots.cpp.

namespace game {

namespace {

/// Degrees that the muzzle jumps for each unit of recoil.
constexpr float RecoilTilt = 50;

}  // namespace

void GunBehaviour::Describe(engine::Type<GunBehaviour>& description) {
    description.Required("type", &GunBehaviour::type)
        .Required("baseDamage", &GunBehaviour::baseDamage)
        .Required("baseFireRate", &GunBehaviour::baseFireRate)
        .Required("baseRange", &GunBehaviour::baseRange)
        .Field("maxDamage", &GunBehaviour::maxDamage)
        .Field("maxFireRate", &GunBehaviour::maxFireRate)
        .Field("maxFireRange", &GunBehaviour::maxFireRange)
        .Field("recoilDuration", &GunBehaviour::recoilDuration)
        .Field("recoilFactor", &GunBehaviour::recoilFactor)
        .Field("gapBetweenBodies", &GunBehaviour::gapBetweenBodies)
        .Required("muzzleFlashParticle", &GunBehaviour::muzzleFlashParticle)
        .Required("projectileSpawnPoint", &GunBehaviour::projectileSpawnPoint)
        .Field("leftHandIK", &GunBehaviour::_leftHandIK)
        .Field("rightHandIK", &GunBehaviour::_rightHandIK)
        .Field("gunAudioBehaviour", &GunBehaviour::gunAudioBehaviour, ".")
        .Field("gunSkinBehaviour", &GunBehaviour::gunSkinBehaviour, ".")
        .Required("abilityRouletteDict", &GunBehaviour::abilityRouletteDict)
        .Field("magazineWeaponPartList", &GunBehaviour::magazineWeaponPartList)
        .Field("scopeWeaponPartList", &GunBehaviour::scopeWeaponPartList)
        .Field("gripWeaponPartList", &GunBehaviour::gripWeaponPartList)
        .Field("muzzleWeaponPartList", &GunBehaviour::muzzleWeaponPartList)
        .Field("attachmentWeaponPartList", &GunBehaviour::attachmentWeaponPartList)
        .Field("charmWeaponPartList", &GunBehaviour::charmWeaponPartList)
        .Field("upgradeVfx", &GunBehaviour::upgradeVfx)
        .Field("upgradeVfxExplosion", &GunBehaviour::upgradeVfxExplosion);
}

void GunBehaviour::OnCreate() {
    _initialLocalPos = Object().LocalPosition();
}

void GunBehaviour::Init(Layer projectileLayer, bool useRunnerConfig, AbilityRouletteType rouletteType, bool loadData,
                        std::vector<AbilityRef> initialAbilities, game::GunLocation gunLocation) {
    // All wheels are silenced first, since an earlier `Init` may have chosen another one, which
    // would otherwise stay visible and keep reporting its abilities.
    for (const auto& [size, roulette] : abilityRouletteDict) {
        roulette->AbilityActivated.Unsubscribe(this);
        roulette->Object().SetActive(false);
    }
    abilityRoulette = abilityRouletteDict.at(rouletteType);
    abilityRoulette->Object().SetActive(true);

    _useRunnerConfig = useRunnerConfig;
    _projectileLayer = projectileLayer;
    _gunLocation = gunLocation;
    // The old parts go before any are loaded. Without `loadData` the gun therefore starts with an
    // empty part list, whatever it carried before.
    DisposeParts();
    _parts.clear();
    SumBonuses();
    if (loadData) LoadWeaponData();

    // Subscribing afterwards keeps the ability that the wheel starts on from being announced.
    abilityRoulette->Init(UsableAbilities(std::move(initialAbilities)));
    abilityRoulette->AbilityActivated.Subscribe(this, &GunBehaviour::OnAbilityActivated);

    ApplySkin(SkinController::Instance()->GetEquippedSkin(type));
    _initialized = true;
}

void GunBehaviour::InitForDisplay() {
    // This has to come first, as it chooses the wheel that the next calls hide and halt. The run's
    // config is used, so the stats on display include its bonuses.
    Init(Layer{}, true, AbilityRouletteType::ThreeSegment, true, {}, game::GunLocation::None);
    ToggleRouletteVisibility(false);
    // Each landing would count towards quests, and end the frenzy of the gun in play.
    abilityRoulette->ToggleSpin(false);
}

void GunBehaviour::Dispose() {
    tween::Kill(Object());
    _firingRoutine.Stop();
    // There is no wheel until `Init` has run, and the gun may be disposed of before that.
    if (abilityRoulette) {
        abilityRoulette->Dispose();
        abilityRoulette->AbilityActivated.Unsubscribe(this);
    }
    DisposeParts();
    _initialized = false;
}

// Follows the wheel, so two calls may answer for different abilities if it has moved on in
// between.
const AbilityStats& GunBehaviour::AbilityStats() const {
    return abilityRoulette->ActiveAbility()->AbilityStats();
}

float GunBehaviour::Damage() const {
    const float multiplier = abilityRoulette->ActiveAbility()->DamageMultiplier();
    // Without the config, part bonuses and the cap play no part: a base of 10 and a multiplier of
    // 2 give 20.
    if (!_useRunnerConfig) return baseDamage * multiplier;
    // A base of 10, a part bonus of 4 and a config multiplier of 0.5 make 12, before the ability's
    // multiplier and the cap are passed on.
    const float damage = baseDamage + _bonusDamage * GameConfig::GunPartPowerBonusMultiplier();
    return RunnerConfig::CalculatePowerPerHit(damage, multiplier, maxDamage);
}

// The ability's own rate multiplier is not applied here. `OnAbilityActivated` hands it to the
// runner config instead.
float GunBehaviour::FireRate() const {
    if (!_useRunnerConfig) return baseFireRate;
    const float rate = baseFireRate + _bonusFireRate * GameConfig::GunPartFireRateBonusMultiplier();
    return RunnerConfig::CalculateFireRate(rate, maxFireRate);
}

float GunBehaviour::Range() const {
    if (!_useRunnerConfig) return baseRange;
    // Unlike damage and rate, the base is scaled too: a base of 20 times 1.5 plus a bonus of 4
    // times 2 makes 38.
    const float range =
        baseRange * GameConfig::GunRangeMultiplier() + _bonusRange * GameConfig::GunPartFireRangeBonusMultiplier();
    return RunnerConfig::CalculateRange(range, maxFireRange);
}

void GunBehaviour::OnAbilityActivated(const WeaponAbilityBehaviour& ability) {
    // Written before the event is raised, so listeners that ask for the rate already find the new
    // multiplier in place. The value belongs to the runner config and not to this gun.
    RunnerConfig::FireRateMultiplier() = ability.FireRateMultiplier();
    AbilityActivated.Raise(*this, ability);
}

void GunBehaviour::ToggleAutoFire(bool toggle, float delay) {
    // Keeps a repeated call from starting the delay over or launching a second routine.
    if (toggle == _isFiring) return;
    _isFiring = toggle;
    abilityRoulette->ToggleSpin(toggle);
    if (!toggle) return _firingRoutine.Stop();

    // Stopping the routine in the middle of a beam skips the clean-up in `HoldBeam`, so a beam
    // left from the last time is removed before a new one can start.
    DestroyBeam(_continuousProjectile);
    _firingRoutine = StartRoutine(KeepFiring(delay));
}

Routine GunBehaviour::KeepFiring(float delay) {
    co_await Seconds(delay);
    for (Cadence cadence; _isFiring;) {
        // Asked again on every pass, so the wheel can change from bullets to a beam and back while
        // the gun keeps firing.
        if (abilityRoulette->ActiveAbility()->IsBeam()) {
            co_await HoldBeam();
        } else {
            Fire();
            co_await cadence.NextShot(FireRate());
        }
    }
}

Routine GunBehaviour::HoldBeam() {
    // Kept for comparison, because the wheel may turn while the beam is out.
    const AbilityRef held = abilityRoulette->ActiveAbility();
    // Relies on the prefab of a beam ability being a `ContinuousProjectileBehaviour`.
    _continuousProjectile = SpawnBullet().As<ContinuousProjectileBehaviour>();
    _continuousProjectile->AttachTo(*projectileSpawnPoint, held);
    // A new gun grows from scale 0, at which a place in the world says nothing about the place on the gun.
    _continuousProjectile->Object().SetLocalPosition(Vec3{0});

    // A beam may also destroy itself, as it does when an ability choice opens.
    for (Cadence cadence; _continuousProjectile;) {
        const WeaponAbilityBehaviour& active = *abilityRoulette->ActiveAbility();
        // Type and level are compared, not the references, so the beam lives on if the wheel lands
        // on the same ability at the same level. An upgrade in level does replace it, as the new
        // beam may come from another prefab.
        if (active.Type() != held->Type() || active.CurrentLevelIndex() != held->CurrentLevelIndex()) {
            Log::Info("Continuous ability changed, destroying: {}", _continuousProjectile->Object().Name());
            DestroyBeam(_continuousProjectile);
            co_return;
        }
        // A beam hurts in ticks at the gun's fire rate, with the damage worked out afresh and
        // rounded up for each one.
        _continuousProjectile->Detect(CeilToInt(Damage()));
        co_await cadence.NextShot(FireRate());
    }
}

Ref<ProjectileBehaviour> GunBehaviour::SpawnBullet() const {
    const auto bullet =
        SpawnShot(AbilityStats().BulletPrefab, projectileSpawnPoint->Position(), projectileSpawnPoint->Rotation());
    bullet->SetLayer(_projectileLayer);
    return bullet;
}

void GunBehaviour::Fire() {
    // An ability without a bullet fires nothing, with no sound or recoil. `KeepFiring` still waits
    // its interval afterwards, so the loop does not spin.
    if (!AbilityStats().BulletPrefab) return;
    const auto bullet = SpawnBullet();
    gunAudioBehaviour->PlayShootingSound();
    // Rounding comes after the final multiplier: 2.1 times 1.5 is 3.15, which hits for 4.
    bullet->Launch(Object().Forward(), CeilToInt(Damage() * _finalDamageMultiplier), Range(), 1,
                   AbilityStats().SpecialEffectValue);
    GrowIn(*bullet);
    muzzleFlashParticle->Play();
    PlayRecoil();
}

void GunBehaviour::PlayRecoil() {
    // `Recoil` refuses while the gun is still being tweened. The tilt is then left out too, so
    // that at a high fire rate the tilts do not pile up.
    if (!Recoil(Object(), _initialLocalPos, recoilFactor, recoilDuration)) return;
    // A recoil factor of 0.1 turns the gun by 5 degrees, the minus sign giving the direction.
    const Vec3 tilt = Object().Right() * (-RecoilTilt * recoilFactor);
    // Made after `Recoil`, which would find the gun already tweening if the tilt came first. Both
    // last `recoilDuration`, so they end together.
    tween::MakeSequence(Object())
        .Append(tween::LocalRotate(Object(), tilt, recoilDuration / 2).Ease(Ease::OutSine))
        .Append(tween::LocalRotate(Object(), Vec3{0}, recoilDuration / 2).Ease(Ease::InSine));
}

void GunBehaviour::SetLocalPos(Vec3 pos) {
    _initialLocalPos = pos;
    _pump.Complete();
    // Tweens must end before the gun is placed, or a running recoil would pull it back towards the
    // old rest position.
    tween::Kill(Object());
    Object().SetLocalPosition(pos);
}

void GunBehaviour::ToggleRouletteVisibility(bool toggle) {
    // Does nothing before `Init`, when no wheel has been chosen.
    if (abilityRoulette) abilityRoulette->ToggleVisibility(toggle);
}

void GunBehaviour::ApplySkin(const Asset<SkinData>& skinData) {
    // Without an equipped skin the gun keeps its present look, and the last skin applied stays on
    // record.
    if (!skinData) return;
    _appliedSkinData = skinData;
    gunSkinBehaviour->ApplySkin(*skinData);
}

Ref<Rigidbody> GunBehaviour::Rigidbody() const {
    // Inside the class, plain `Rigidbody` means this method, so the type needs its namespace.
    return Object().Get<engine::Rigidbody>();
}

}  // namespace game
