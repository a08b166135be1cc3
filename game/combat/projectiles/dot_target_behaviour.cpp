#include "game/combat/projectiles/dot_target_behaviour.h"

#include "framework/services/game_link.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

namespace {

/// In place of an interval of zero or less, with which the damage would never end.
constexpr float FallbackInterval = 0.1f;
/// Keeps the rounding of summed intervals from adding a tick.
constexpr float TimerTolerance = 1e-4f;

}  // namespace

void DotTargetBehaviour::Describe(Type<DotTargetBehaviour>& type) {
    type.Field("vfxOffset", &DotTargetBehaviour::vfxOffset);
}

void DotTargetBehaviour::ApplyDot(float duration, float damageOverTime, float damageInterval, Vfx vfxType) {
    _duration = duration;
    _damageOverTime = damageOverTime;
    _damageInterval = damageInterval > 0 ? damageInterval : FallbackInterval;
    _dotTimer = 0;
    // The hit that brought this may have switched the object off.
    if (_applyDotRoutine || !Object().IsActive()) return;
    StartEffect(vfxType);
    _applyDotRoutine = StartRoutine(DealDamage());
}

Routine DotTargetBehaviour::DealDamage() {
    const Ref<IHitReceiver> receiver = FindReceiver(Object());
    if (receiver) _carryRoutine = StartRoutine(CarryEffect(receiver->ReceiverObject()));
    while (_dotTimer + TimerTolerance < _duration && receiver && receiver->CanReceiveHit()) {
        co_await Seconds(_damageInterval);
        if (receiver) receiver->ReceiveHit(_damageOverTime, {});
        _dotTimer += _damageInterval;
    }
    StopEffect();
}

Routine DotTargetBehaviour::CarryEffect(Ref<SceneObject> victim) {
    while (_dotVfx && victim) {
        _dotVfx->Object().SetPosition(victim->Position() + vfxOffset);
        co_await PhysicsStep();
    }
}

void DotTargetBehaviour::StartEffect(Vfx vfxType) {
    _dotVfx = VfxController::Play(vfxType, Object().Position() + vfxOffset);
    // Either of these hands the effect back to its pool.
    _dotVfx->ParticleSystem().Stopped.Subscribe(this, &DotTargetBehaviour::StopEffect);
    GameLink::GameEnded.Subscribe(this, &DotTargetBehaviour::StopEffect);
}

void DotTargetBehaviour::StopEffect() {
    _carryRoutine.Stop();
    const Ref<ParticleVfxBehaviour> effect = std::exchange(_dotVfx, {});
    if (!effect) return;
    GameLink::GameEnded.Unsubscribe(this);
    effect->ParticleSystem().Stopped.Unsubscribe(this);
    effect->ParticleSystem().Stop();
}

}  // namespace game
