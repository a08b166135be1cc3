/*
 * Writes position and rotation goals for the limbs, and a gaze, into the animator at each of its
 * IK passes. The first successful lookup of the animator also subscribes to that pass. Targets are
 * read anew every time, so a goal object that moves takes the limb with it.
 */
#include "game/combat/enemies/body/ik_control.h"

#include "engine/animation/animator.h"

namespace game {

namespace {

void Hold(IkGoal& goal, const Ref<SceneObject>& target) {
    // Both weights are 1, so the goal fully overrides the animated position and rotation.
    if (target) goal = {target->Position(), target->Rotation(), 1, 1};
}

}  // namespace

void IKControl::Describe(Type<IKControl>& type) {
    type.Field("ikActive", &IKControl::ikActive)
        .Field("rightHandObj", &IKControl::rightHandObj)
        .Field("leftHandObj", &IKControl::leftHandObj)
        .Field("leftFootObj", &IKControl::leftFootObj)
        .Field("rightFootObj", &IKControl::rightFootObj)
        .Field("LookObj", &IKControl::LookObj)
        .Field("LookAtIkWeight", &IKControl::LookAtIkWeight);
}

void IKControl::PassIKTransforms(Ref<SceneObject> leftHandTarget, Ref<SceneObject> rightHandTarget,
                                 Ref<SceneObject> rightFootTarget, Ref<SceneObject> leftFootTarget) {
    // All four are replaced, so an empty argument removes an earlier target.
    leftHandObj = leftHandTarget;
    rightHandObj = rightHandTarget;
    rightFootObj = rightFootTarget;
    leftFootObj = leftFootTarget;
}

Ref<Animator> IKControl::GetAnimator() {
    if (_animator) return _animator;
    _animator = Object().GetInChildren<Animator>();
    // Done once, as the kept animator is returned early from then on. A failed lookup is tried
    // again at the next call.
    if (_animator) _animator->IkPass.Subscribe(this, &IKControl::SetGoals);
    return _animator;
}

void IKControl::SetGoals() {
    // The subscription outlasts a disabling of this component, so the pass has to be ignored here.
    if (!IsActiveAndEnabled()) return;
    Animator& animator = *_animator;
    if (!ikActive) {
        animator.Goal(Limb::RightHand) = {};
        animator.Goal(Limb::LeftHand) = {};
        animator.Gaze().weight = 0;
        return;
    }
    if (LookObj) animator.Gaze() = {LookObj->Position(), LookAtIkWeight, 0, LookAtIkWeight};
    Hold(animator.Goal(Limb::RightHand), rightHandObj);
    Hold(animator.Goal(Limb::LeftHand), leftHandObj);
    Hold(animator.Goal(Limb::LeftFoot), leftFootObj);
    Hold(animator.Goal(Limb::RightFoot), rightFootObj);
}

}  // namespace game
