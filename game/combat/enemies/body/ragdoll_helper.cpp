/*
 * Switches a figure between animator and physics through three states. Falling frees the bodies
 * and stops the animator; getting up does the reverse and stores the pose in which the body lay.
 * Late in each frame, that pose is then mixed with the animated one, with less of it each time,
 * until the animation has the figure to itself. Requests that do not fit the current state are
 * ignored.
 */
#include "game/combat/enemies/body/ragdoll_helper.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

void RagdollHelper::Describe(Type<RagdollHelper>& type) {
    type.Field("forceRigidbody", &RagdollHelper::_forceRigidbody, "Hips")
        .Field("ragdollToAnimationBlendTime", &RagdollHelper::ragdollToAnimationBlendTime)
        .Field("animationToGetUpTransitionTime", &RagdollHelper::animationToGetUpTransitionTime);
}

// Gathers the bodies and solid colliders once and leaves the bodies kinematic, so the animator
// leads from the start. The mass is summed here and stays the same when armour comes off later.
void RagdollHelper::OnCreate() {
    const SceneObject& trunk = _forceRigidbody->Object();
    _rigidbodies = trunk.GetAllInChildren<Rigidbody>();
    _colliders = trunk.GetAllInChildren<Collider>();
    std::erase_if(_colliders, [](const Ref<Collider>& collider) { return collider->IsTrigger(); });
    SetKinematic(true);
    for (const auto& body : _rigidbodies) _mass += body->mass;
}

void RagdollHelper::SetRagdollEnabled(bool enabled) {
    if (enabled && _state == RagdollState::Animated) {
        Fall();
    } else if (!enabled && _state == RagdollState::Ragdolled) {
        GetUp();
    }
}

void RagdollHelper::Reset() {
    // Makes a lying figure kinematic and starts its animator. Setting the state afterwards skips
    // the blend, or breaks off one that is under way.
    SetRagdollEnabled(false);
    _state = RagdollState::Animated;
}

void RagdollHelper::SetKinematic(bool newValue) {
    // Armour that has been thrown off is no longer a part of it.
    std::erase_if(_rigidbodies, [this](const Ref<Rigidbody>& body) {
        return !body || !body->Object().IsWithin(_forceRigidbody->Object());
    });
    for (const auto& body : _rigidbodies) body->SetKinematic(newValue);
}

Ref<SceneObject> RagdollHelper::GetBoneTransform(HumanBodyBones bone) {
    return GetAnimator()->GetBoneTransform(bone);
}

Ref<Animator> RagdollHelper::GetAnimator() {
    if (!_animator) _animator = Object().GetInParents<Animator>();
    return _animator;
}

void RagdollHelper::Fall() {
    SetKinematic(false);
    GetAnimator()->SetEnabled(false);
    _state = RagdollState::Ragdolled;
    Ragdolled.Raise(*this);
}

void RagdollHelper::GetUp() {
    SetKinematic(true);
    _ragdollingEndTime = Time::Now();
    GetAnimator()->SetEnabled(true);
    _state = RagdollState::BlendToAnim;

    _bodyParts.clear();
    // Stored now because the running animator will overwrite these bones.
    for (const auto& body : _rigidbodies) _bodyParts.push_back({body->Object(), body->Position(), body->Rotation()});
    _ragdolledFacing = Facing(HumanBodyBones::LeftToes, HumanBodyBones::RightToes);
}

Vec3 RagdollHelper::Facing(HumanBodyBones leftFoot, HumanBodyBones rightFoot) {
    const Ref<SceneObject> head = GetBoneTransform(HumanBodyBones::Head);
    const Ref<SceneObject> left = GetBoneTransform(leftFoot);
    const Ref<SceneObject> right = GetBoneTransform(rightFoot);
    if (!head || !left || !right) return Vec3{0};
    const Vec3 along = head->Position() - (left->Position() + right->Position()) / 2.f;
    // Height is dropped, so only the heading counts: a head at (0, 1, 2) over feet centred on the
    // origin gives (0, 0, 1). Without one of the bones the result is zero, which callers take as
    // unknown.
    return Normalized(Vec3{along.x, 0, along.z});
}

// Works late in the frame, on top of the pose that the animator has set.
void RagdollHelper::OnLateFrame() {
    if (_state != RagdollState::BlendToAnim) return;
    const float blending = float(Time::Now() - _ragdollingEndTime) - animationToGetUpTransitionTime;
    if (blending <= 0) {
        const Vec3 facing = Facing(HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot);
        if (facing != Vec3{0} && _ragdolledFacing != Vec3{0}) {
            // About the vertical, also when the two are opposite and any axis would do.
            const float turn = std::atan2(glm::cross(facing, _ragdolledFacing).y, glm::dot(facing, _ragdolledFacing));
            // From a facing of (0, 0, 1) to a fallen one of (1, 0, 0), the cross product has a y
            // of 1 and the dot product is 0, which makes 90 degrees. The stored parts are put back
            // below, so the turn does not show.
            Object().Rotate({0, turn * RadToDeg, 0});
        }
    }

    const bool isOver = blending >= ragdollToAnimationBlendTime;
    // The share of the fallen pose. With the default times, 0.3 s after getting up blending is
    // 0.25 and the share is 0.5.
    const float blend = isOver ? 0 : 1 - InverseLerp(0, ragdollToAnimationBlendTime, blending);
    const Ref<SceneObject> hips = GetBoneTransform(HumanBodyBones::Hips);
    for (const auto& [part, position, rotation] : _bodyParts) {
        // The object itself is left out, or the blend would undo the turn made above.
        if (!part || &*part == &Object()) continue;
        // The hips alone are moved. The other parts follow through their parents and need just a
        // rotation.
        if (part == hips) part->SetPosition(Lerp(part->Position(), position, blend));
        part->SetRotation(Slerp(part->Rotation(), rotation, blend));
    }
    if (isOver) {
        _state = RagdollState::Animated;
        RagdollDisabled.Raise(*this);
    }
}

}  // namespace game
