/*
 * Fires a pet's gun in a loop: each turn spawns a volley, launches its bullets, then waits for the
 * firing interval or a reload. Initialize supplies damage, rate, range and a full magazine, and
 * must come before ToggleFire, which starts or stops the loop.
 */
#include "game/meta/pets/pet_weapon_behaviour.h"

#include "engine/particles/particle_system.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/meta/pets/pet_data.h"

namespace game {

namespace {

constexpr float RowGap = 0.25f;
constexpr float BulletScale = 0.5f;

}  // namespace

void PetWeaponBehaviour::Describe(Type<PetWeaponBehaviour>& type) {
    type.Field("useMultipleRows", &PetWeaponBehaviour::useMultipleRows)
        .Field("rowsCount", &PetWeaponBehaviour::rowsCount)
        .Field("useRecoil", &PetWeaponBehaviour::useRecoil)
        .Field("recoilDuration", &PetWeaponBehaviour::recoilDuration)
        .Field("recoilZDistance", &PetWeaponBehaviour::recoilZDistance)
        .Field("useReload", &PetWeaponBehaviour::useReload)
        .Field("magazineCapacity", &PetWeaponBehaviour::magazineCapacity)
        .Field("reloadDuration", &PetWeaponBehaviour::reloadDuration)
        .Required("muzzleFlashParticle", &PetWeaponBehaviour::muzzleFlashParticle)
        .Required("weaponTipPoint", &PetWeaponBehaviour::weaponTipPoint)
        .Required("bulletPrefab", &PetWeaponBehaviour::bulletPrefab);
}

void PetWeaponBehaviour::Initialize(const PetData& petData) {
    _currentMagazine = magazineCapacity;
    _damage = petData.Power;
    _fireRate = float(petData.FireRate);
    _range = float(petData.Range);
}

void PetWeaponBehaviour::ToggleFire(bool on) {
    if (!on) {
        _firingRoutine.Stop();
    } else if (!_firingRoutine.IsRunning()) {
        _firingRoutine = StartRoutine(KeepFiring());
    }
}

Routine PetWeaponBehaviour::KeepFiring() {
    // The cadence is declared outside the loop body so that one object times all the volleys of
    // this run.
    for (Cadence cadence;;) {
        for (const Ref<ProjectileBehaviour>& bullet : SpawnBullets()) {
            bullet->Object().SetLocalScale(BulletScale);
            Fire(*bullet);
        }
        const float interval = FiringInterval(_fireRate, PetRatePeriod);
        // The reload takes the place of the usual gap after the magazine's last volley.
        const bool reloads = useReload && --_currentMagazine <= 0;
        // The magazine counts down only when reloading is in use. With a capacity of 3, the third
        // volley brings it to 0 and triggers the reload. The longer time wins, so a reload of 0.1
        // seconds cannot shorten an interval of 0.5.
        co_await cadence.After(reloads ? std::max(reloadDuration, interval) : interval);
        if (reloads) _currentMagazine = magazineCapacity;
    }
}

std::vector<Ref<ProjectileBehaviour>> PetWeaponBehaviour::SpawnBullets() const {
    const int rows = useMultipleRows ? rowsCount : 1;
    std::vector<Ref<ProjectileBehaviour>> bullets;
    for (int row = 0; row < rows; ++row) {
        // Centres the rows on the tip: two rows lie at -0.125 and 0.125, three at -0.25, 0 and
        // 0.25. Dividing as float keeps the half step for even counts.
        const float shift = RowGap * (float(row) - float(rows - 1) / 2);
        bullets.push_back(SpawnShot(bulletPrefab, weaponTipPoint->Position() + axis::Right * shift, Quat{}));
    }
    return bullets;
}

// Runs once per bullet, so a volley of three rows also triggers the flash and the recoil three
// times.
void PetWeaponBehaviour::Fire(ProjectileBehaviour& bullet) {
    bullet.Launch(Object().Forward(), _damage, _range);
    Swell(bullet);
    muzzleFlashParticle->Play();
    if (useRecoil) Recoil(Object(), Vec3{0}, recoilZDistance, recoilDuration);
}

}  // namespace game
