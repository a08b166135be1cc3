/*
 * Works out the pause between shots and the whole-number damage of a hit, and plays the recoil as
 * a tween.
 */
#include "game/combat/gun/firing.h"

#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr float RatePeriod = 10;
constexpr float MinFireRate = 1;

}  // namespace

float ShotInterval(float fireRate) {
    // A rate of 20 gives 0.5 seconds; a rate of 0.5 counts as 1 and gives 10.
    return RatePeriod / std::max(MinFireRate, fireRate);
}

int ShotDamage(float damage) {
    return std::max(0, CeilToInt(damage));
}

bool Recoil(SceneObject& weapon, Vec3 restPosition, float factor, float duration) {
    if (tween::IsTweening(weapon)) return false;
    const Vec3 kick = weapon.Forward() * factor;
    tween::MakeSequence(weapon)
        .Append(tween::LocalMove(weapon, restPosition - kick, duration / 2).Ease(Ease::OutSine))
        .Append(tween::LocalMove(weapon, restPosition + kick, duration / 2).Ease(Ease::InSine));
    return true;
}

}  // namespace game
