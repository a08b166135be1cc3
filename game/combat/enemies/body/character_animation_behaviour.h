#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

class IKControl;
class RagdollHelper;

/// Tells a character's animator what the character does. Its controller must have all six parameters.
class CharacterAnimationBehaviour : public Component {
public:
    static constexpr ParameterId WalkingSpeedId{"Speed"};
    static constexpr ParameterId AttackAnimId{"Attack"};
    static constexpr ParameterId UseStrafeControls{"UseStrafeControls"};
    static constexpr ParameterId VelocityX{"VelocityX"};
    static constexpr ParameterId VelocityZ{"VelocityZ"};
    static constexpr ParameterId TakeHit{"TakeHit"};

    static void Describe(Type<CharacterAnimationBehaviour>& type);

    /// Passes on only the direction of the world `velocity`, as the character faces: "Speed" is 1 or 0.
    void UpdateSpeed(Vec3 velocity);
    void SetAttacking() { GetAnimator()->SetTrigger(AttackAnimId); }
    void SetTakeHit() { GetAnimator()->SetTrigger(TakeHit); }
    void ToggleStrafeControls(bool toggle) { GetAnimator()->SetBool(UseStrafeControls, toggle); }
    void ToggleRagdoll(bool toggle);
    void ToggleIk(bool toggle);
    /// Also clears the goals of the feet.
    void SetIKTransforms(Ref<SceneObject> leftHandTarget, Ref<SceneObject> rightHandTarget);

    // Unless content names them, these are found on its object or below it.

    Ref<Animator> GetAnimator() { return Lookup(animator); }
    Ref<IKControl> GetIKControl();
    Ref<RagdollHelper> GetRagdollHelper();

private:
    template <class T>
    Ref<T> Lookup(Ref<T>& field) {
        if (!field) field = Object().GetInChildren<T>();
        return field;
    }

    Ref<Animator> animator;
    Ref<IKControl> ikControl;
    Ref<RagdollHelper> ragdollHelper;
};

}  // namespace game
