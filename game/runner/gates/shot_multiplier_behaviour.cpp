/*
 * Multiplies shots that hit it, sending one copy out of each barrel. An ordinary shot is cloned
 * per barrel and then destroyed; a continuous beam instead gets branches mounted on the barrels,
 * which last for a set time after the latest hit. Separate routines spin the object, count down
 * the branches' time and let them detect hits. IsNew keeps the multiplier from feeding on its own
 * output, and disabling the object stops the routines and removes the branches.
 */
#include "game/runner/gates/shot_multiplier_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/services/audio.h"
#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"
#include "game/combat/projectiles/firing.h"
#include "game/shell/flow/scene_controller.h"

namespace game {

namespace {

constexpr float CopyRange = 10;
constexpr float DetectionInterval = 0.2f;
constexpr float PunchSize = 0.15f;
constexpr float PunchTime = 0.25f;
constexpr float VanishTime = 0.3f;

}  // namespace

void ShotMultiplierGunBarrelBehaviour::Describe(Type<ShotMultiplierGunBarrelBehaviour>& type) {
    type.Required("muzzleFlashParticle", &ShotMultiplierGunBarrelBehaviour::muzzleFlashParticle)
        .Required("gunBarrelTip", &ShotMultiplierGunBarrelBehaviour::gunBarrelTip)
        .Field("maxSpread", &ShotMultiplierGunBarrelBehaviour::_maxSpread);
}

void ShotMultiplierGunBarrelBehaviour::Fire(ProjectileBehaviour& projectile, int damage) {
    Vec3 direction = Object().Forward();
    // Pellets alone are scattered; other shots leave straight along the barrel.
    if (projectile.GetProjectileType() == ProjectileType::Pellet) direction = Scatter(direction, _maxSpread);
    projectile.Object().SetPositionAndRotation(gunBarrelTip->Position(), LookRotation(direction));
    projectile.Launch(direction, damage, CopyRange);
    muzzleFlashParticle->Play();
}

void ShotMultiplierBehaviour::Describe(Type<ShotMultiplierBehaviour>& type) {
    type.Required("gunBarrels", &ShotMultiplierBehaviour::gunBarrels)
        .Field("trigger", &ShotMultiplierBehaviour::trigger, ".")
        .Field("fireSound", &ShotMultiplierBehaviour::fireSound)
        .Field("shouldRotate", &ShotMultiplierBehaviour::shouldRotate)
        .Field("idleRotateAngle", &ShotMultiplierBehaviour::idleRotateAngle)
        .Field("activeRotateAngle", &ShotMultiplierBehaviour::activeRotateAngle)
        .Field("canBeCollected", &ShotMultiplierBehaviour::_canBeCollected)
        .Field("continuosProjectileLifetime", &ShotMultiplierBehaviour::_continuosProjectileLifetime);
}

void ShotMultiplierBehaviour::ReceiveHit(float /*value*/, Ref<ProjectileBehaviour> sender) {
    // The sender is needed to copy the shot, so a hit without one does nothing. A collected
    // multiplier has its trigger off and ignores hits as well.
    if (!sender || !IsNew(*sender) || !trigger->IsActiveAndEnabled()) return;

    if (const auto beam = sender->Object().Get<ContinuousProjectileBehaviour>()) {
        Branch(*beam);
    } else {
        Multiply(*sender);
    }
    // Completing the old punch, rather than dropping it halfway, lets the next one start from the
    // resting scale.
    _scaleTween.Complete();
    _scaleTween = tween::PunchScale(Object(), Vec3{PunchSize}, PunchTime);
    // Stays at the active speed until OnEnable sets the idle one again.
    _rotationAngle = activeRotateAngle;
}

void ShotMultiplierBehaviour::GetCollected() {
    if (!_canBeCollected || !trigger->IsEnabled()) return;
    // Also the mark that it has been collected: a second call stops at the test above.
    trigger->SetEnabled(false);
    _scaleTween.Complete();
    tween::Scale(Object(), 0, VanishTime).Ease(Ease::InBack).OnComplete(this, [this] { Object().SetActive(false); });
}

void ShotMultiplierBehaviour::OnEnable() {
    if (!shouldRotate) return;
    _rotationAngle = idleRotateAngle;
    _spinRoutine = StartRoutine(PlayRotationAnimation());
}

void ShotMultiplierBehaviour::OnDisable() {
    _spinRoutine.Stop();
    RemoveBranches();
}

bool ShotMultiplierBehaviour::IsNew(const ProjectileBehaviour& shot) const {
    const auto isShot = [&](const Ref<ProjectileBehaviour>& fired) { return fired && &*fired == &shot; };
    // Turns away a shot already used up in this frame, a beam mounted under this object, and a
    // copy that it fired itself. Without the first test, one shot touching twice would be
    // multiplied twice.
    return !shot.Object().IsDestroying() && !shot.Object().IsWithin(Object()) &&
           std::none_of(_firedShots.begin(), _firedShots.end(), isShot);
}

void ShotMultiplierBehaviour::Multiply(ProjectileBehaviour& shot) {
    // Drops copies that are gone, so the list does not grow with each shot.
    std::erase_if(_firedShots, [](const Ref<ProjectileBehaviour>& fired) { return !fired; });
    for (const auto& barrel : gunBarrels) {
        // Parented to the level root, so copies in flight do not turn with the barrels. With three
        // barrels, a shot of 10 damage becomes three of 10.
        const Ref<SceneObject> object =
            shot.Object().Clone(barrel->BarrelTip().Position(), Quat{}, SceneController::LevelRoot());
        const auto copy = object->Get<ProjectileBehaviour>();
        // Ignoring the trigger and listing the copy both come before Fire, so it is known as its
        // own from the moment it is launched.
        copy->IgnoreCollision(*trigger);
        _firedShots.push_back(copy);
        barrel->Fire(*copy, shot.Damage());
    }
    // The original goes last, because the loop clones it and reads its damage.
    shot.Dispose();
    shot.Object().Destroy();
    Audio::Instance()->Play(fireSound);
}

void ShotMultiplierBehaviour::Branch(const ContinuousProjectileBehaviour& beam) {
    // A branch also ends by itself, when an ability choice opens.
    const auto isStale = [&](const Ref<ContinuousProjectileBehaviour>& branch) {
        return !branch || branch->GetProjectileType() != beam.GetProjectileType();
    };
    // One ended branch, or one of another projectile type, clears the whole set, so the branches
    // are rebuilt together.
    if (std::any_of(_continuousProjectiles.begin(), _continuousProjectiles.end(), isStale)) RemoveBranches();

    _continuousProjectileRemainingTime = _continuosProjectileLifetime;
    // A beam that keeps hitting only renews the time; the branches and their routines carry on.
    if (!_continuousProjectiles.empty()) return;

    for (const auto& barrel : gunBarrels) {
        SceneObject& mount = barrel->Object();
        // The barrel's object is the parent, so a branch turns with it.
        _continuousProjectiles.push_back(beam.Branch(barrel->BarrelTip().Position(), mount.Rotation(), mount));
        _continuousProjectiles.back()->IgnoreCollision(*trigger);
    }
    _lifetimeRoutine = StartRoutine(ExpireBranches());
    _detectionRoutine = StartRoutine(DetectWithBranches());
}

void ShotMultiplierBehaviour::RemoveBranches() {
    // The list is emptied before anything is disposed, so a call that comes back here finds no
    // branches to remove twice.
    for (const auto& branch : std::exchange(_continuousProjectiles, {})) {
        if (!branch) continue;
        branch->Dispose();
        branch->Object().Destroy();
    }
    // ExpireBranches gets here from inside its own routine, and has nothing left to do after the
    // call.
    _lifetimeRoutine.Stop();
    _detectionRoutine.Stop();
}

Routine ShotMultiplierBehaviour::PlayRotationAnimation() {
    while (true) {
        co_await NextFrame();
        // The angle is a speed per second: 90 over a frame of 0.02 s turns it by 1.8.
        Object().Rotate({0, _rotationAngle * Time::Delta(), 0});
    }
}

Routine ShotMultiplierBehaviour::ExpireBranches() {
    // The time is a member so that Branch can refill it while this loop is waiting.
    while (_continuousProjectileRemainingTime > 0) {
        co_await NextFrame();
        _continuousProjectileRemainingTime -= Time::Delta();
    }
    RemoveBranches();
}

Routine ShotMultiplierBehaviour::DetectWithBranches() {
    // Leaves out its own trigger, which the branches would otherwise find at the barrels.
    const std::vector<Ref<Collider>> excluded(1, trigger);
    while (true) {
        co_await Seconds(DetectionInterval);
        // A copy, because what a branch hits may send a beam back here.
        for (const auto& branch : std::vector(_continuousProjectiles)) {
            // Tested inside the loop because an earlier branch's hit may have ended this one.
            if (branch) branch->Detect(branch->Damage(), excluded);
        }
    }
}

}  // namespace game
