/*
 * Turns a world velocity into animator parameters, and passes ragdoll and IK requests on to the
 * components that carry them out. Those are looked up at first use and then kept, so calls may
 * come in any order.
 */
#include "game/combat/enemies/body/character_animation_behaviour.h"

#include "game/combat/enemies/body/ik_control.h"
#include "game/combat/enemies/body/ragdoll_helper.h"

namespace game {

void CharacterAnimationBehaviour::Describe(Type<CharacterAnimationBehaviour>& type) {
    type.Field("animator", &CharacterAnimationBehaviour::animator)
        .Field("ikControl", &CharacterAnimationBehaviour::ikControl)
        .Field("ragdollHelper", &CharacterAnimationBehaviour::ragdollHelper);
}

void CharacterAnimationBehaviour::UpdateSpeed(Vec3 velocity) {
    // The conjugate of a unit rotation is its inverse, so this brings the velocity into the
    // character's own axes. Turned 90 degrees about y, it sees a world (3, 0, 0) as (0, 0, 1),
    // straight ahead.
    const Vec3 heading = Normalized(glm::conjugate(Object().Rotation()) * velocity);
    Animator& driven = *GetAnimator();
    driven.SetFloat(VelocityX, heading.x);
    driven.SetFloat(VelocityZ, heading.z);
    driven.SetFloat(WalkingSpeedId, Length(heading));
}

void CharacterAnimationBehaviour::ToggleRagdoll(bool toggle) {
    GetRagdollHelper()->SetRagdollEnabled(toggle);
}

void CharacterAnimationBehaviour::ToggleIk(bool toggle) {
    GetIKControl()->ToggleIK(toggle);
}

void CharacterAnimationBehaviour::SetIKTransforms(Ref<SceneObject> leftHandTarget, Ref<SceneObject> rightHandTarget) {
    GetIKControl()->PassIKTransforms(leftHandTarget, rightHandTarget, {}, {});
}

Ref<IKControl> CharacterAnimationBehaviour::GetIKControl() {
    return Lookup(ikControl);
}

Ref<RagdollHelper> CharacterAnimationBehaviour::GetRagdollHelper() {
    return Lookup(ragdollHelper);
}

}  // namespace game
