/*
 * Tests the Animator on a small figure described in JSON: fades, triggers, gestures, limb goals,
 * switching off and unknown names. The fixture spawns the figure for each test, which then sets
 * parameters or goals, steps the world and compares bones or states. The expected numbers follow
 * from the rest positions and clips in Figure, at 60 steps a second.
 */
#include "engine/animation/animator.h"

#include "tests/support/fixture.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

// Counts the events of the Walk clip, which name the action "OnStep".
class StepCounter : public Component {
public:
    static void Describe(Type<StepCounter>& type) { type.Action("OnStep", &StepCounter::OnStep); }
    void OnStep() { ++steps; }

    int steps = 0;
};

// Positions add up along the parents: at rest the head is at (0, 2, 0), the upper arm at (1, 2, 0)
// and the hand at (1, 0, 0), so the arm reaches 2. A clip's "move" is added to the rest position.
// "repeat" makes two blend points, at X -1 and X 1, each moving the hips by its own item.
constexpr const char* Figure = R"({
  "components": {"StepCounter": {}, "Animator": {"controller": {
    "parameters": {"Speed": "Float", "X": "Float", "Strafe": "Bool", "Attack": "Trigger", "Hit": "Trigger"},
    "start": "Idle",
    "states": {
      "Idle": {},
      "Walk": {"clip": {"duration": 0.5, "loop": true, "tracks": {"Hips": {"move": [0, 0, 2]}},
                        "events": [{"at": 0, "action": "OnStep"}]}},
      "Attack": {"clip": {"duration": 0.5}},
      "Strafe": {"blendBy": ["X", "Speed"], "blend": [
        {"repeat": [-1, 1], "at": ["=item", 0], "clip": {"tracks": {"Hips": {"move": ["=item", 0, 0]}}}}]}},
    "transitions": [
      {"to": "Attack", "when": "Attack"}, {"from": "Attack", "to": "Idle", "atEnd": true},
      {"to": "Strafe", "when": "Strafe", "fade": 0},
      {"from": "Idle", "to": "Walk", "when": "Speed", "fade": 0.5}, {"from": "Walk", "to": "Idle", "unless": "Speed"}],
    "gestures": {"Hit": {"duration": 0.5, "tracks": {"Hips": {"move": [[0, 0, 0], [0, 3, 0], [0, 0, 0]]}}}}}}},
  "children": [{"name": "Hips", "position": [0, 1, 0], "children": [
    {"name": "Head", "position": [0, 1, 0]},
    {"name": "RightUpperArm", "position": [1, 1, 0], "children": [
      {"name": "RightLowerArm", "position": [0, -1, 0], "children": [{"name": "RightHand", "position": [0, -1, 0]}]}]}]}]})";

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        // Has to come before Spawn, since Figure names StepCounter.
        TypeRegistry::Global().Add<StepCounter>();
        animator = Spawn<Animator>(Figure);
    }
    Vec3 At(HumanBodyBones bone) const { return animator->GetBoneTransform(bone)->Position(); }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, FadesBetweenStatesAndRaisesEventsOncePerLoop) {
    animator->SetFloat("Speed", 1);
    // 15 steps are 0.25 s, half of the 0.5 s fade, so the hips have gone half of the 2 units.
    Step(15);
    EXPECT_THAT(At(HumanBodyBones::Hips), IsAt(0, 1, 1));
    Step(60);
    EXPECT_THAT(At(HumanBodyBones::Hips), IsAt(0, 1, 2));
    animator->SetFloat("Speed", 0);
    Step(60);
    EXPECT_THAT(At(HumanBodyBones::Hips), IsAt(0, 1, 0));
    // Walk ran for 75 steps, or 1.25 s, and its 0.5 s loop began at 0, 0.5 and 1 s: three events.
    EXPECT_EQ(animator->Object().Get<StepCounter>()->steps, 3);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndItsStateEnds) {
    animator->SetTrigger("Attack");
    // The clip lasts 0.5 s, or 30 steps: 25 are within it, 35 are past it. A trigger still set
    // would lead back to Attack.
    Step(25);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    Step(10);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AGesturePlaysOnTopOfABlend) {
    animator->SetBool("Strafe", true);
    animator->SetFloat("X", -1);
    animator->SetTrigger("Hit");
    // After 0.25 s the gesture is at its middle key, 3 up, on top of the rest height of 1, while
    // the blend moves the hips to x = -1.
    Step(15);
    EXPECT_THAT(At(HumanBodyBones::Hips), IsAt(-1, 4, 0));
    // X = 0 lies midway between the blend points, so their moves cancel out. By 35 steps the 0.5 s
    // gesture is over as well.
    animator->SetFloat("X", 0);
    Step(20);
    EXPECT_THAT(At(HumanBodyBones::Hips), IsAt(0, 1, 0));
}

TEST_F(AnimatorTest, GoalsBendTheLimbsAsFarAsTheyReach) {
    IkGoal goal{.position = {1, 2, 1.5f}, .rotation = Euler(0, 90, 0), .positionWeight = 1, .rotationWeight = 1};
    // Captures `goal` by reference, so the changes made to it below take effect at the next step.
    animator->IkPass.Subscribe(this, [&] { animator->Goal(Limb::RightHand) = goal; });
    animator->Gaze() = {.position = {5, 2, 5}, .weight = 1};
    Step();
    EXPECT_THAT(At(HumanBodyBones::RightHand), IsAt(1, 2, 1.5f));
    // The target is 1.5 from the shoulder, less than the reach of 2, so the elbow has to bend. It
    // sinks about 0.66 below the shoulder's height of 2.
    EXPECT_LT(At(HumanBodyBones::RightLowerArm).y, 1.7f);
    EXPECT_THAT(animator->GetBoneTransform(HumanBodyBones::RightHand)->Forward(), IsAt(1, 0, 0));
    // From the head at (0, 2, 0) the gaze target lies equally far along x and z, which is a turn
    // of 45 degrees.
    EXPECT_NEAR(animator->GetBoneTransform(HumanBodyBones::Head)->EulerAngles().y, 45, 0.1);

    // Out of reach: the arm stretches straight towards the target and ends 2 from the shoulder.
    goal.position.z = 50;
    Step();
    EXPECT_THAT(At(HumanBodyBones::RightHand), IsAt(1, 2, 2));
    goal = {};
    Step();
    EXPECT_THAT(At(HumanBodyBones::RightHand), IsAt(1, 0, 0));
}

TEST_F(AnimatorTest, SwitchedOffItLeavesTheBonesAloneAndSwitchedOnItTakesThemBack) {
    Step();
    animator->SetEnabled(false);
    animator->GetBoneTransform(HumanBodyBones::Head)->SetPosition({3, 0, 0});
    // The bone has to keep its place through whole steps, not just until the next one.
    Step(2);
    EXPECT_THAT(At(HumanBodyBones::Head), IsAt(3, 0, 0));
    animator->SetEnabled(true);
    Step();
    EXPECT_THAT(At(HumanBodyBones::Head), IsAt(0, 2, 0));
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
    EXPECT_THROW(animator->SetTrigger("Dance"), std::invalid_argument);
    // The start state "Nap" is not among the states.
    EXPECT_THROW(Spawn(R"({"components": {"Animator": {"controller": {"start": "Nap", "states": {"Idle": {}}}}}})"),
                 ContentError);
}

}  // namespace
}  // namespace engine
