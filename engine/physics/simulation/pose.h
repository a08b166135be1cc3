#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/scene_object.h"

namespace engine {

/// A placement without scale: in the simulation, scale belongs to the shapes.
struct Pose {
    Vec3 position{0};
    Quat rotation;

    static Pose Of(const SceneObject& object) { return {object.Position(), object.Rotation()}; }
    static Pose LocalOf(const SceneObject& object) { return {object.LocalPosition(), object.LocalRotation()}; }

    /// `inner`, which is given in this pose's space, in the space around it.
    Pose operator*(const Pose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    bool operator==(const Pose&) const = default;
};

/// Something that is put further than this between two steps has jumped, and did not pass what lies between.
inline constexpr float JumpDistance = 1.5f;

inline bool IsScaledToNothing(Vec3 scale) {
    constexpr float Nothing = 1e-4f;
    return std::abs(scale.x) < Nothing || std::abs(scale.y) < Nothing || std::abs(scale.z) < Nothing;
}

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform{btQuaternion{turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position)};
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat{turn.w(), turn.x(), turn.y(), turn.z()}};
}

}  // namespace engine
