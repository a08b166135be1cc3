/*
 * Replaces one launched shot by several spawned from prefabs. The shared `Launch` calls the
 * subclass's `Release`, which places and launches the new shots, then plays the sound and destroys
 * the carrier. The subclasses differ in how they share out damage, position and direction.
 */
#include "game/combat/projectiles/kinds/carrier_shots.h"

#include "game/combat/projectiles/firing.h"

namespace game {

void CarrierProjectileBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    // Must come before `Destroy`, because the new shots take their position and rotation from this
    // object.
    Release(dir, damage, range, speedMultiplier, specialStat);
    PlayLaunchSound();
    Object().Destroy();
}

void ShotgunPelletBehaviour::Describe(Type<ShotgunPelletBehaviour>& type) {
    type.Base<ProjectileBehaviour>()
        .Required("pelletPrefab", &ShotgunPelletBehaviour::pelletPrefab)
        .Field("pelletCount", &ShotgunPelletBehaviour::_pelletCount)
        .Field("maxSpread", &ShotgunPelletBehaviour::_maxSpread);
}

void ShotgunPelletBehaviour::Release(Vec3 dir, int damage, float range, float /*speedMultiplier*/,
                                     float /*specialStat*/) {
    for (int i = 0; i < _pelletCount; ++i) {
        // Integer division drops the remainder, and a pellet deals at least 1: 10 damage over 4
        // pellets gives 2 each, 3 damage over 5 gives 1 each. A count of zero never enters the
        // loop, so it never divides. The speed multiplier is not passed on.
        SpawnShot(pelletPrefab, Object().Position(), Object().Rotation())
            ->Launch(Scatter(dir, _maxSpread), std::max(damage / _pelletCount, 1), range);
    }
}

void CloneBulletBehaviour::Describe(Type<CloneBulletBehaviour>& type) {
    type.Base<ProjectileBehaviour>()
        .Required("clonePrefab", &CloneBulletBehaviour::clonePrefab)
        .Field("gapBetweenClones", &CloneBulletBehaviour::gapBetweenClones);
}

void CloneBulletBehaviour::Release(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    for (int i = 0; float(i) < specialStat; ++i) {
        // Even clones go right and odd ones left, `i` gaps from the centre: four clones stand at
        // 0, -1, 2 and -3 gaps.
        const float offset = float(i % 2 == 0 ? i : -i) * gapBetweenClones;
        const auto clone = SpawnShot(clonePrefab, Object().Position() + axis::Right * offset, Object().Rotation());
        clone->Launch(dir, damage, range, speedMultiplier, specialStat);
        GrowIn(*clone);
    }
}

void SpreadShotProjectileBehaviour::Describe(Type<SpreadShotProjectileBehaviour>& type) {
    type.Base<ProjectileBehaviour>()
        .Required("projectilePrefab", &SpreadShotProjectileBehaviour::projectilePrefab)
        .Field("spreadAngle", &SpreadShotProjectileBehaviour::spreadAngle);
}

void SpreadShotProjectileBehaviour::Release(Vec3 /*dir*/, int damage, float range, float speedMultiplier,
                                            float specialStat) {
    for (int i = 0; float(i) < specialStat; ++i) {
        // Three shots with a spread of 30 get yaws of -15, 0 and 15. The test for more than one
        // keeps a single shot from dividing by zero.
        const float yaw = specialStat > 1 ? spreadAngle * (float(i) / (specialStat - 1) - 0.5f) : 0;
        const auto shot = SpawnShot(projectilePrefab, Object().Position(), Object().Rotation() * Euler(0, yaw, 0));
        shot->Launch(shot->Object().Forward(), damage, range, speedMultiplier, specialStat);
        GrowIn(*shot);
    }
}

}  // namespace game
