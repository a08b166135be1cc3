#pragma once

#include "game/combat/projectiles/projectile_behaviour.h"

namespace game {

class IHitReceiver;

/// A missile that steers towards the nearest receiver ahead of its launch. With none, it falls in an arc.
class GuidedProjectileBehaviour : public ProjectileBehaviour {
public:
    static void Describe(Type<GuidedProjectileBehaviour>& type);

    void Launch(Vec3 dir, int damage, float range, float speedMultiplier = 1, float specialStat = 0) override;

private:
    void OnPhysicsStep() override;

    Ref<IHitReceiver> NearestAhead(float range) const;
    /// Where it heads for: ahead of a moving target, and swaying to either side.
    Vec3 AimPoint() const;

    float rotateSpeed = 95;  ///< Degrees a second.
    // Leading and swaying fade in between these two distances from the target.
    float minDistancePredict = 5;
    float maxDistancePredict = 100;
    float maxTimePrediction = 5;  ///< Seconds of lead at full strength.
    float deviationAmount = 50;   ///< Units of sway at full strength.
    float deviationSpeed = 2;     ///< Radians a second.

    Ref<IHitReceiver> _target;
    bool _powered = false;  ///< It had a target, and flies on level if that goes.
};

}  // namespace game
