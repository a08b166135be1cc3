#pragma once

#include <array>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

/// A figure's bones are the objects with these names. Any may be missing.
ENGINE_ENUM(HumanBodyBones, Hips, Spine, Chest, Neck, Head, LeftUpperArm, LeftLowerArm, LeftHand, RightUpperArm,
            RightLowerArm, RightHand, LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes, RightUpperLeg, RightLowerLeg,
            RightFoot, RightToes);

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// Where a hand or a foot should be, in world space. A weight of 0 leaves it to the animation.
struct IkGoal {
    Vec3 position{0};
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// What a figure looks at. The shares of the body and the head are multiplied by `weight`.
struct IkGaze {
    Vec3 position{0};
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
};

/// The bones of a jointed figure that faces +z at rest, and the goals that bend them. Goals stay until changed.
class Humanoid {
public:
    void FindBones(const SceneObject& root);
    Ref<SceneObject> Bone(HumanBodyBones bone) const { return _bones[std::size_t(bone)]; }
    IkGoal& Goal(Limb limb) { return _goals[std::size_t(limb)]; }
    IkGaze& Gaze() { return _gaze; }

    /// Bends the present pose towards the goals. Elbows go back and down, and knees forwards, as `root` faces.
    void Solve(const SceneObject& root) const;

private:
    std::array<Ref<SceneObject>, std::size_t(HumanBodyBones::RightToes) + 1> _bones;
    std::array<IkGoal, 4> _goals;
    IkGaze _gaze;
};

}  // namespace engine
