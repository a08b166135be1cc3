/*
 * Carries a figure from set-up to removal. A hit takes health, and at zero the figure dies:
 * collider, agent and guns are shut down before the ragdoll takes the body and is pushed. If the
 * body is to be recycled, a routine waits, freezes it, sinks it and destroys the object. Walking
 * runs beside this, with the agent moving the figure and a second routine watching for its
 * arrival.
 */
#include "game/combat/enemies/body/character_behaviour.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "framework/services/vibrator.h"
#include "game/combat/enemies/body/character_animation_behaviour.h"
#include "game/combat/enemies/body/ragdoll_helper.h"
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"
#include "game/shell/widgets/progress_bar_controller.h"
#include "game/shell/widgets/text_bubble_indicator_behaviour.h"

namespace game {

namespace {

constexpr Vec3 DeathPush{0, 0, 5};
constexpr float ArrivalCheckDelay = 0.1f;
constexpr float RecycleDelay = 2;
constexpr float SinkDepth = 1;
constexpr float SinkTime = 1;

}  // namespace

void CharacterBehaviour::Describe(Type<CharacterBehaviour>& type) {
    type.Field("characterAnimationBehaviour", &CharacterBehaviour::characterAnimationBehaviour, ".")
        .Field("agent", &CharacterBehaviour::agent, ".")
        .Field("characterCollider", &CharacterBehaviour::characterCollider, ".")
        .Field("weapons", &CharacterBehaviour::weapons)
        .Field("healthBarController", &CharacterBehaviour::healthBarController, "HealthBar")
        .Field("healthIndicator", &CharacterBehaviour::healthIndicator, "HealthBubble")
        .Field("speed", &CharacterBehaviour::speed)
        .Field("acceleration", &CharacterBehaviour::acceleration)
        .Field("stoppingDistance", &CharacterBehaviour::stoppingDistance)
        .Field("turnSpeed", &CharacterBehaviour::turnSpeed)
        .Required("initialHealth", &CharacterBehaviour::initialHealth)
        .Field("showHealthBar", &CharacterBehaviour::showHealthBar)
        .Field("toBeRecycled", &CharacterBehaviour::toBeRecycled);
}

void CharacterBehaviour::Init() {
    agent->speed = speed;
    agent->acceleration = acceleration;
    agent->stoppingDistance = stoppingDistance;
    agent->angularSpeed = turnSpeed;

    _health = initialHealth;
    healthBarController->Initialize();
    // The bubble with the number and the bar exclude each other, so one of them shows the health.
    healthIndicator->Toggle(!showHealthBar);
    if (showHealthBar) {
        healthBarController->Open();
        UpdateHealthBar();
    } else {
        healthBarController->Close();
        healthIndicator->UpdateText(std::to_string(_health), false);
    }
    for (const auto& weapon : weapons) weapon->Init(ProjectileLayer(), false);
}

// A recycled body comes through here twice, once when it has sunk and again when its object is
// destroyed, so each step must bear repeating.
void CharacterBehaviour::Dispose() {
    healthBarController->Dispose();
    healthIndicator->Toggle(false);
    StopMovement();
    _recycleRoutine.Stop();
    for (const auto& weapon : weapons) weapon->Dispose();
    tween::Kill(Object());
}

void CharacterBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> /*sender*/) {
    if (_isDead) return;
    // Listeners of both events run before the health is reduced, and they get the raw value, not
    // the whole part that is taken.
    HitReceived.Raise(value);
    Animation().SetTakeHit();
    GotHit.Raise();

    // Keeps the loss between 0 and what is left. With a health of 3, a hit of 2.9 takes 2, a hit
    // of 5 takes 3 and a negative one takes nothing, so the health never rises or drops below zero
    // here.
    _health -= std::min(std::max(TruncateToInt(value), 0), _health);
    UpdateHealthBar();
    healthIndicator->UpdateText(std::to_string(_health), true);
    if (_health <= 0) {
        // Death comes before the ragdoll, so listeners of Died still find the body in its animated
        // pose.
        Die();
        ActivateRagdollAndApplyForce(DeathPush);
    }
    Vibrator::Light();
}

void CharacterBehaviour::Die() {
    // Set before the event, so a hit that a listener causes is turned away at the top of
    // ReceiveHit.
    _isDead = true;
    Died.Raise(*this);

    characterCollider->SetEnabled(false);
    // Ends the wait for arrival, or its callback could still run for a dead figure.
    StopMovement();
    // An agent that walked on would drag the body and the dropped guns along.
    agent->SetEnabled(false);
    DropWeapon();
    healthIndicator->Toggle(false);
    if (toBeRecycled) _recycleRoutine = StartRoutine(Recycle());
    if (showHealthBar) healthBarController->Close();
    Vibrator::Light();
}

SceneObject& CharacterBehaviour::StickingPlace() const {
    return Animation().GetRagdollHelper()->ForceRigidbody()->Object();
}

void CharacterBehaviour::Move(Vec3 targetPos, Action callback) {
    agent->SetEnabled(true);
    agent->SetDestination(targetPos);
    agent->isStopped = false;
    // Ends the wait of an earlier Move, whose callback then never runs. The agent keeps the
    // destination it was just given.
    StopMovement();
    _destinationCheckRoutine = StartRoutine(AwaitArrival(std::move(callback)));
}

void CharacterBehaviour::ActivateRagdollAndApplyForce(Vec3 force) {
    // The ragdoll must be on first, since a kinematic body does not answer to a force. The
    // velocity change ignores mass, so a light and a heavy trunk are pushed equally fast.
    Animation().ToggleRagdoll(true);
    Animation().GetRagdollHelper()->ForceRigidbody()->AddForce(force, ForceMode::VelocityChange);
}

void CharacterBehaviour::DropWeapon() {
    for (const auto& weapon : weapons) {
        // A recoil that is still under way would hold it in the air.
        tween::Kill(weapon->Object());
        weapon->GetRigidbody()->SetKinematic(false);
    }
}

void CharacterBehaviour::UpdateHealthBar() {
    // The bar takes a share: 3 left of 4 gives 0.75.
    if (showHealthBar) healthBarController->UpdateProgressValue(InverseLerp(0, float(initialHealth), float(_health)));
}

CharacterAnimationBehaviour& CharacterBehaviour::Animation() const {
    return *characterAnimationBehaviour;
}

TextBubbleIndicatorBehaviour& CharacterBehaviour::HealthIndicator() const {
    return *healthIndicator;
}

void CharacterBehaviour::OnFrame() {
    if (!_isDead) Animation().UpdateSpeed(agent->Velocity());
}

Routine CharacterBehaviour::AwaitArrival(Action callback) {
    // Even a figure that already stands at its goal calls back only after this delay, not from
    // within Move.
    co_await Seconds(ArrivalCheckDelay);
    while (agent->RemainingDistance() > agent->stoppingDistance) co_await NextFrame();
    callback();
}

Routine CharacterBehaviour::Recycle() {
    co_await Seconds(RecycleDelay);
    // Frozen as it lies. A blend back to the animation would hold the hips up while the rest sinks.
    Animation().GetRagdollHelper()->Reset();
    // Must follow Reset, which switches the animator on again when it ends a ragdoll.
    Animation().GetAnimator()->SetEnabled(false);
    // Dropped guns were given to physics. Made kinematic again, they no longer fall by themselves
    // while the body sinks.
    for (const auto& weapon : weapons) weapon->GetRigidbody()->SetKinematic(true);
    // From a height of 0 it sinks to -1 within a second, so the object is gone about three seconds
    // after death.
    tween::MoveY(Object(), Object().Position().y - SinkDepth, SinkTime).OnComplete(this, [this] {
        Dispose();
        Object().Destroy();
    });
}

}  // namespace game
