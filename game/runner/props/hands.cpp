/*
 * Moves and animates the two hands. Initialize has to come first, as it stores the rest position
 * that the left hand returns to and subscribes the right hand to the end of a hit. A slap is one
 * tween out to the target, whose completion starts a second one back. The right hand's blow is an
 * animation trigger, and a static event raised by the receiver tells it that the blow is over.
 */
#include "game/runner/props/hands.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr float SlapScale = 1.2f;
constexpr float ReachTime = 0.2f;
constexpr float ReturnTime = 0.5f;
constexpr std::array HitTriggers{"Hit1", "Hit2", "Hit3"};

}  // namespace

void HandBehaviour::Describe(Type<HandBehaviour>& type) {
    type.Required("handAnimator", &HandBehaviour::handAnimator)
        .Action("Initialize", &HandBehaviour::Initialize)
        .Action("Dispose", &HandBehaviour::Dispose);
}

void HandBehaviour::Initialize() {
    InitialLocalPos = Object().LocalPosition();
    InitialParent = Object().Parent();
}

void LeftHandBehaviour::SlapObjectToRail(SceneObject& targetObject) {
    Object().SetLocalScale(SlapScale);
    Object().SetParent(targetObject);
    tween::Move(Object(), targetObject.Position(), ReachTime).OnComplete(this, &LeftHandBehaviour::ReturnToRest);
    handAnimator->SetTrigger("Slap");
}

void LeftHandBehaviour::ReturnToRest() {
    Object().SetLocalScale(SlapScale);
    // The rest position is relative to this parent, so the parent has to be back before the local
    // move starts.
    Object().SetParent(InitialParent);
    tween::LocalMove(Object(), InitialLocalPos, ReturnTime);
}

void RightHandBehaviour::Describe(Type<RightHandBehaviour>& type) {
    // The base binds Initialize and Dispose, which are virtual, so calls through those bindings
    // reach the overrides here.
    type.Base<HandBehaviour>()
        .Field("currentWeapon", &RightHandBehaviour::currentWeapon)
        .Action("HitObject", &RightHandBehaviour::HitObject)
        .Action("OnCurrentWeaponStatusChanged", &RightHandBehaviour::OnCurrentWeaponStatusChanged);
}

void RightHandBehaviour::Initialize() {
    HandBehaviour::Initialize();
    HandAnimationEventReceiver::HandHitCompleted.Subscribe(this, &RightHandBehaviour::OnHandHitCompleted);
    _state = RightHandStates::None;
}

// Undoes the subscription made in Initialize; the event is static and can outlive the hand.
void RightHandBehaviour::Dispose() {
    HandAnimationEventReceiver::HandHitCompleted.Unsubscribe(this);
}

void RightHandBehaviour::HitObject() {
    handAnimator->SetTrigger(HitTriggers[HitIndex]);
}

void RightHandBehaviour::OnCurrentWeaponStatusChanged() {
    if (!currentWeapon) return;
    currentWeapon->SetParent(Object());
    currentWeapon->SetLocalPosition(Vec3{0});
    if (const Ref<Animator> animator = currentWeapon->Get<Animator>()) handAnimator = animator;
}

void HandAnimationEventReceiver::Describe(Type<HandAnimationEventReceiver>& type) {
    type.Action("OnRightHandHitting", &HandAnimationEventReceiver::OnRightHandHitting)
        .Action("OnRightHandCompletedHit", &HandAnimationEventReceiver::OnRightHandCompletedHit);
}

}  // namespace game
