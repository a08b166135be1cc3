#pragma once

#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

/// A shot that never flies: launching it replaces it by several others.
class CarrierProjectileBehaviour : public ProjectileBehaviour {
public:
    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) final;

private:
    virtual void Release(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) = 0;
};

/// Shares its damage among a cloud of pellets.
class ShotgunPelletBehaviour : public CarrierProjectileBehaviour {
public:
    static void Describe(Type<ShotgunPelletBehaviour>& type);

private:
    void Release(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) override;

    Template<ProjectileBehaviour> pelletPrefab;
    int _pelletCount = 1;
    float _maxSpread = 0;  ///< The most that is added to the direction's x and y.
};

/// As many shots side by side as its special value, each with the full damage.
class CloneBulletBehaviour : public CarrierProjectileBehaviour {
public:
    static void Describe(Type<CloneBulletBehaviour>& type);

private:
    void Release(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) override;

    Template<ProjectileBehaviour> clonePrefab;
    float gapBetweenClones = 0;
};

/// A fan of as many shots as its special value, each with the full damage. A fan of one fires straight.
class SpreadShotProjectileBehaviour : public CarrierProjectileBehaviour {
public:
    static void Describe(Type<SpreadShotProjectileBehaviour>& type);

private:
    void Release(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) override;

    Template<ProjectileBehaviour> projectilePrefab;
    float spreadAngle = 0;  ///< Degrees between the outermost two.
};

}  // namespace game
