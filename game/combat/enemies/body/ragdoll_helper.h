#pragma once

#include <vector>

#include "engine/animation/humanoid.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

/// Hands a figure over from its animator to physics, and blends it back from the pose in which it lies.
class RagdollHelper : public Component {
public:
    enum class RagdollState { Animated, Ragdolled, BlendToAnim };

    static inline StaticEvent<RagdollHelper&> Ragdolled;
    /// When a blend back to the animation has run to its end.
    static inline StaticEvent<RagdollHelper&> RagdollDisabled;

    static void Describe(Type<RagdollHelper>& type);

    /// Still true while it blends back.
    bool RagdollEnabled() const { return _state != RagdollState::Animated; }
    /// Does nothing while it blends back.
    void SetRagdollEnabled(bool enabled);
    /// Back to the animation at once, without a blend or an event.
    void Reset();
    void SetKinematic(bool newValue);

    /// Empty when the figure has no such bone.
    Ref<SceneObject> GetBoneTransform(HumanBodyBones bone);
    /// On its object or above it.
    Ref<Animator> GetAnimator();
    /// The trunk. The ragdoll is all the bodies that are on or below its object when it is created.
    Ref<Rigidbody> ForceRigidbody() const { return _forceRigidbody; }
    const std::vector<Ref<Rigidbody>>& Rigidbodies() const { return _rigidbodies; }
    /// The solid ones.
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
    float Mass() const { return _mass; }

private:
    /// A part's world pose when the ragdoll was switched off.
    struct BodyPart {
        Ref<SceneObject> transform;
        Vec3 storedPosition;
        Quat storedRotation;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void Fall();
    void GetUp();
    /// Along the ground, from between the two bones to the head.
    Vec3 Facing(HumanBodyBones leftFoot, HumanBodyBones rightFoot);

    Ref<Rigidbody> _forceRigidbody;
    float ragdollToAnimationBlendTime = 0.5f;
    float animationToGetUpTransitionTime = 0.05f;  ///< The fallen pose is held this long before the blend.

    RagdollState _state = RagdollState::Animated;
    float _mass = 0;
    double _ragdollingEndTime = 0;
    Vec3 _ragdolledFacing{0};
    std::vector<BodyPart> _bodyParts;
    Ref<Animator> _animator;
    std::vector<Ref<Rigidbody>> _rigidbodies;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace game
