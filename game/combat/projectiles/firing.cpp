/*
 * Gives weapons their common steps: choosing a muzzle, spacing shots, spawning and scaling them,
 * and kicking back. What has to last between shots stays with the caller, as a muzzle index or a
 * Cadence. Shots and effects are placed under the level root, so they don't move with the weapon
 * that made them.
 */
#include "game/combat/projectiles/firing.h"

#include <fmt/core.h>

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/shell/flow/scene_controller.h"

namespace game {

namespace {

constexpr float LeastFireRate = 1;
constexpr float MuzzleScale = 0.25f;
constexpr float GrowTime = 0.1f;
constexpr float SwellFactor = 1.75f;
constexpr float SwellTime = 0.25f;

}  // namespace

std::string WeaponLevelText(WeaponTypes type) {
    return fmt::format("Lv. {}", int(type));
}

const SceneObject& TakeTurn(const std::vector<Ref<SceneObject>>& muzzles, std::size_t& index) {
    // Returns the old index while storing the next: with three muzzles, index 2 gives the last one
    // and stores 0. The list must not be empty.
    return *muzzles[std::exchange(index, (index + 1) % muzzles.size())];
}

float FiringInterval(float fireRate, float period) {
    // A rate of 20 over ten seconds gives 0.5 seconds. A rate of 0 gives ten seconds instead of a
    // division by zero.
    return period / std::max(LeastFireRate, fireRate);
}

engine::Wait Cadence::After(float interval) {
    // If a shot was due at 1.00 and its frame comes at 1.01, an interval of 0.5 makes the next due
    // at 1.50, a wait of 0.49. After a long pause the due time is first lifted to one frame ago,
    // so missed shots aren't made up.
    _due = std::max(_due, Time::Now() - Time::Delta()) + interval;
    return Seconds(float(_due - Time::Now()));
}

Ref<ProjectileBehaviour> SpawnShot(const Template<ProjectileBehaviour>& prefab, Vec3 position, Quat rotation) {
    return prefab.Instantiate(position, rotation, SceneController::LevelRoot());
}

Vec3 Scatter(Vec3 direction, float maxSpread) {
    direction.x += Random::Range(-maxSpread, maxSpread);
    direction.y += Random::Range(-maxSpread, maxSpread);
    return direction;
}

void GrowIn(ProjectileBehaviour& shot) {
    shot.Object().SetLocalScale(MuzzleScale);
    tween::Scale(shot.Object(), 1, GrowTime);
}

void Swell(ProjectileBehaviour& shot) {
    // Works from the scale at this moment: a shot at 1 ends at 1.75, but one that GrowIn has just
    // set to 0.25 would aim for 0.4375.
    tween::Scale(shot.Object(), shot.Object().LocalScale() * SwellFactor, SwellTime);
}

bool Recoil(SceneObject& weapon, Vec3 rest, float distance, float duration) {
    if (tween::IsTweening(weapon)) return false;
    const Vec3 kick = weapon.Forward() * distance;
    // Both targets are built on the rest position passed in. The weapon ends a kick ahead of it,
    // so starting from where it stands would let it creep forward.
    tween::MakeSequence(weapon)
        .Append(tween::LocalMove(weapon, rest - kick, duration / 2).Ease(Ease::OutSine))
        .Append(tween::LocalMove(weapon, rest + kick, duration / 2).Ease(Ease::InSine));
    return true;
}

void PlayEffect(const Template<ParticleSystem>& effect, Vec3 position) {
    if (!effect) return;
    const Ref<ParticleSystem> particles = effect.Instantiate(position, Quat{}, SceneController::LevelRoot());
    particles->stopAction = StopAction::Destroy;
    particles->Play();
}

}  // namespace game
