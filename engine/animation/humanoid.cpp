/*
 * Bends an already animated pose so that a figure looks at a point and its hands and feet reach
 * their goals. `FindBones` fills the table of bones by name, and `Solve` reads it along with the
 * goals. The gaze goes first because turning the spine can carry the arms along; the limbs are
 * then solved from where that leaves them. It works on world positions and rotations, starting
 * from the current pose.
 */
#include "engine/animation/humanoid.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float Tiny = 1e-4f;
constexpr float MaxGazeDegrees = 80;

struct Chain {
    HumanBodyBones upper, lower, end;
    Vec3 bend;  ///< Which way the middle joint goes, as the figure faces.
};

using enum HumanBodyBones;

/// In the order of `Limb`.
constexpr Chain Chains[] = {
    {LeftUpperArm, LeftLowerArm, LeftHand, {-0.6f, -1, -0.5f}},
    {RightUpperArm, RightLowerArm, RightHand, {0.6f, -1, -0.5f}},
    {LeftUpperLeg, LeftLowerLeg, LeftFoot, {0, 0.2f, 1}},
    {RightUpperLeg, RightLowerLeg, RightFoot, {0, 0.2f, 1}},
};

/// Turns `bone` so that the point `from`, which moves with it, comes to lie towards `to`.
void Swing(SceneObject& bone, Vec3 from, Vec3 to) {
    const Vec3 pivot = bone.Position();
    // A point on the pivot gives no direction to turn from or to, so the bone is left alone.
    if (Distance(from, pivot) < Tiny || Distance(to, pivot) < Tiny) return;
    // The turn is in world space and so goes on the left of the bone's present rotation.
    bone.SetRotation(FromToRotation(from - pivot, to - pivot) * bone.Rotation());
}

/// Brings `end` as near to `goal` as the two bones allow.
void Reach(SceneObject& upper, SceneObject& lower, const SceneObject& end, Vec3 goal, Vec3 bend) {
    const Vec3 base = upper.Position();
    const float first = Distance(base, lower.Position());
    const float second = Distance(lower.Position(), end.Position());
    // A goal out of range is treated as lying at full stretch, and the lower limit keeps the
    // division below from being by 0.
    const float span = std::max(std::min(Distance(base, goal), first + second), Tiny);
    const Vec3 along = Normalized(goal - base);
    // Removes the part of `bend` that lies along the line to the goal, leaving the sideways
    // direction for the middle joint.
    const Vec3 aside = Normalized(bend - along * glm::dot(bend, along));

    // The law of cosines places the middle joint. Bones of 3 and 4 with a span of 5 give (9 - 16 +
    // 25) / 10 = 1.8 ahead and the root of 9 - 3.24, which is 2.4, out. The clamp covers goals too
    // near for bones of unequal length.
    const float ahead = std::clamp((first * first - second * second + span * span) / (2 * span), -first, first);
    const float out = std::sqrt(std::max(first * first - ahead * ahead, 0.f));
    Swing(upper, lower.Position(), base + along * ahead + aside * out);
    // Comes second and reads the positions afresh, because swinging the upper bone moves what
    // hangs below it.
    Swing(lower, end.Position(), goal);
}

void Face(const Ref<SceneObject>& bone, Vec3 point, Vec3 up, float weight) {
    if (!bone || weight <= 0 || Distance(point, bone->Position()) < Tiny) return;
    // The limit counts from the animated rotation and applies before the weight: a point 120
    // degrees off at weight 0.5 turns the bone by 40 degrees.
    const Quat facing = RotateTowards(bone->Rotation(), LookRotation(point - bone->Position(), up), MaxGazeDegrees);
    bone->SetRotation(Slerp(bone->Rotation(), facing, weight));
}

}  // namespace

void Humanoid::FindBones(const SceneObject& root) {
    for (const HumanBodyBones bone : EnumValues<HumanBodyBones>())
        _bones[std::size_t(bone)] = root.Find(EnumName(bone));
}

void Humanoid::Solve(const SceneObject& root) const {
    // The spine goes before the head, so that the head makes up what is left after the body has
    // turned.
    Face(Bone(Spine), _gaze.position, root.Up(), _gaze.weight * _gaze.bodyWeight);
    Face(Bone(Head), _gaze.position, root.Up(), _gaze.weight * _gaze.headWeight);

    for (std::size_t limb = 0; limb < _goals.size(); ++limb) {
        const IkGoal& goal = _goals[limb];
        // `_goals` and `Chains` share the order of `Limb`; a change to one must be made in all
        // three.
        const Chain& chain = Chains[limb];
        const Ref<SceneObject> end = Bone(chain.end);
        if (!end) continue;
        if (goal.positionWeight > 0 && Bone(chain.upper) && Bone(chain.lower)) {
            Reach(*Bone(chain.upper), *Bone(chain.lower), *end,
                  Lerp(end->Position(), goal.position, goal.positionWeight), root.Rotation() * chain.bend);
        }
        // Follows the reach, which turns the hand or foot along with the limb. It needs only the
        // end bone, so it works even when the others are missing.
        if (goal.rotationWeight > 0) end->SetRotation(Slerp(end->Rotation(), goal.rotation, goal.rotationWeight));
    }
}

}  // namespace engine
