/*
 * Drives a camera brain through cuts, blends and damped following, and compares the eye's pose
 * with values worked out by hand. The fixture spawns a rig with one eye, a runner to follow and
 * two virtual cameras, and tests choose between these by switching their objects on and off. The
 * brain responds as the world is stepped.
 */
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "tests/support/fixture.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

class CameraRigTest : public WorldTest {
protected:
    void Only(std::string_view name) {
        // Inactive cameras must be included, or one switched off earlier could never be found
        // again.
        for (const auto& camera : rig->GetAllInChildren<VirtualCamera>(Inactive::Include)) {
            camera->Object().SetActive(camera->Object().Name() == name);
        }
        Step();
    }

    Ref<SceneObject> rig = Spawn(R"({"children": [
        {"name": "Eye", "components": {"Camera": {}, "CameraBrain": {"blendEase": "Linear"}}},
        {"name": "Runner", "position": [2, 0, 10]},
        {"name": "Still", "rotation": [60, 0, 0], "components": {"VirtualCamera": {"fieldOfView": 40}}},
        {"name": "Chase", "active": false, "rotation": [20, 90, 0], "components": {
            "VirtualCamera": {"follow": "Runner", "lookAt": "Runner"},
            "FollowOffset": {"offset": [0, 4, -6], "tracking": [0.5, 1, 1], "damping": [1, 0, 0]}}}]})");
    // This and the members below are initialized from those above, so their order of declaration
    // matters.
    Ref<CameraBrain> brain = rig->GetInChildren<CameraBrain>();
    Ref<SceneObject> eye = brain->Object();
    Ref<SceneObject> runner = rig->Find("Runner");
};

TEST_F(CameraRigTest, CutsToTheFirstCameraAndBlendsToTheNextWithALevelHorizon) {
    Only("Still");
    EXPECT_FALSE(brain->IsBlending());
    rig->Find("Chase")->SetActive(true);
    EXPECT_TRUE(brain->IsBlending());
    Step();
    // Changed in mid-blend on purpose: the blend under way must keep the time it started with.
    brain->defaultBlendTime = 9;
    Step(29);
    // Halfway after 30 steps. Still is at the origin and Chase at (1, 4, 4): half of the runner's
    // x of 2, 4 up, and 6 behind z = 10.
    EXPECT_THAT(eye->Position(), IsAt(0.5f, 2, 2));
    EXPECT_NEAR(eye->Right().y, 0, 1e-4);
    EXPECT_NEAR(eye->Get<Camera>()->fieldOfView, 50, 0.01);
    Step(31);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_THAT(eye->Position(), IsAt(1, 4, 4));
}

TEST_F(CameraRigTest, ASwitchInTheMiddleOfABlendDoesNotJump) {
    Only("Still");
    Only("Chase");
    Step(29);
    Only("Still");
    // The new blend starts from where the eye was, not from Chase's own place at (1, 4, 4).
    EXPECT_THAT(eye->Position(), IsAt(0.5f, 2, 2, 0.1f));
}

TEST_F(CameraRigTest, FollowsWithLagOnDampedAxesAndAimsOnlyWhenToldTo) {
    Only("Chase");
    runner->Move({4, 0, 5});
    Step(30);
    // The goal is (3, 4, 9). Damped x has covered 1.8 of its 2 units after half a second, while
    // the undamped axes are already there.
    EXPECT_THAT(eye->Position(), IsAt(2.8f, 4, 9));
    EXPECT_NEAR(eye->EulerAngles().y, 90, 0.01);

    rig->Find("Chase")->Add<LookAtAim>();
    runner->Destroy();
    Step(2);
    // The runner is gone, so the aim has to hold its last position, (6, 0, 15).
    EXPECT_LT(Angle(eye->Forward(), Vec3{6, 0, 15} - eye->Position()), 0.1f);
}

}  // namespace
}  // namespace engine
