/*
 * Feeds the tuner steady frame rates and checks how it moves the resolution scale and the quality
 * level. Start shortens both of its periods to a quarter of a second, and one Measure call fills
 * one such window, so each call stands for one decision.
 */
#include "engine/render/quality.h"
#include "game/shell/device/dynamic_resolution_and_quality_controller.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

class Tuner : public GameTest {
protected:
    /// A quarter of a second of measuring makes one adjustment and one evaluation.
    void Start() {
        Spawn(R"({"components": {"DynamicResolutionAndQualityController":
                  {"adjustmentInterval": 0.25, "evaluationPeriod": 0.25}}})");
    }
    void Measure(double fps) {
        // Rounding up makes the window full: at 41 frames a second it runs 11 frames, or 0.268
        // seconds.
        for (int frame = 0; frame < CeilToInt(fps / 4); ++frame) world->Tick(1 / fps);
    }
};

TEST_F(Tuner, StepsDownToItsFloorAndBackUp) {
    Start();
    Measure(41);
    EXPECT_FLOAT_EQ(Quality::ResolutionScale(), 0.95f);
    EXPECT_EQ(Quality::Level(), Quality::LevelCount - 2);
    for (const double fps : {35, 29, 23, 17, 11}) Measure(fps);
    EXPECT_FLOAT_EQ(Quality::ResolutionScale(), 0.8f);

    // Frames that pass while time stands still must not count, or these would disturb the next
    // measurement.
    Time::SetScale(0);
    Step(100);
    Time::SetScale(1);
    Measure(56.5);
    // The way up divides by the 0.95 that the way down multiplied by, so one step from the floor
    // gives about 0.842.
    EXPECT_FLOAT_EQ(Quality::ResolutionScale(), 0.8f / 0.95f);
    EXPECT_EQ(Quality::Level(), 0);
    Measure(58);
    EXPECT_EQ(Quality::Level(), 1);
}

TEST_F(Tuner, RetiresForGoodOnceTheFrameRateStalls) {
    Start();
    // These rates stay within one frame a second of each other. Five such windows are not enough
    // to finish, and the sixth below is.
    for (const double fps : {45.5, 44.5, 45.0, 44.7, 44.6}) Measure(fps);
    EXPECT_FALSE(DynamicResolutionAndQualityController::AdjustmentsCompleted());
    Measure(44.5);

    Restart();
    Start();
    // A rate this low would normally reduce the scale, so a scale of 1 shows that the tuner stays
    // retired after a restart.
    Measure(21);
    EXPECT_EQ(Quality::ResolutionScale(), 1);
}

}  // namespace
}  // namespace game
