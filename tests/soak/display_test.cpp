/*
 * Plays the game at several frame rates and window sizes and checks that neither changes the
 * outcome. Each frame rate gets a fresh save, so its run can be compared with another from the
 * same beginning. The pace test takes the run at 60 frames a second as its yardstick, while the
 * resizing test compares one game that has been through every size with a game launched anew for
 * each.
 */
#include "engine/scene/screen.h"
#include "engine/ui/screen_contents.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "tests/soak/soak_fixture.h"
#include "tools/playtest/bot/lane_choice.h"

namespace game {
namespace {

using playtest::Driver;

class DisplayTest : public SoakTest {
protected:
    // Distances and a count over the measured stretch, not speeds. Steering left makes `sideways`
    // negative.
    struct Pace {
        float forward;
        float sideways;
        int shots;
    };

    /// Of the first seconds of a new game, with one swipe.
    Pace MeasurePace(int frameRate, float fireRateBonus) {
        PutSave({});
        Launch(1, frameRate);
        RunnerConfig::SetUpgradedFireRateBonus(fireRateBonus);
        AwaitLevel();
        const Ref<PlayerBehaviour> runner = playtest::CurrentRunner();
        driver->Drag(Driver::At(0.5f, 0.8f), Driver::At(0.55f, 0.8f), 1 / 6.0);
        EXPECT_TRUE(StepUntil([&] { return runner->Movement().IsEnabled(); }));
        StepSeconds(0.5);

        // Shots already gone stay in the list, so its size is the number of different projectiles
        // seen at any step, not of those in flight at the end.
        std::vector<Ref<ProjectileBehaviour>> shots;
        const Subscription counting = driver->Stepped.Subscribe(this, [&] {
            for (const auto& shot : World::FindAll<ProjectileBehaviour>()) {
                if (std::find(shots.begin(), shots.end(), shot) == shots.end()) shots.push_back(shot);
            }
        });
        // Taken after the swipe that sets the runner off, so that only the second swipe, to the
        // left, counts as sideways movement.
        const Vec3 start = runner->Object().Position();
        driver->Drag(Driver::At(0.5f, 0.8f), Driver::At(0.35f, 0.8f), 0.5);
        StepSeconds(2.5);
        const Vec3 moved = runner->Object().Position() - start;
        // The callback refers to the local `shots`, so it must not outlive this call.
        driver->Stepped.Unsubscribe(counting);
        return {moved.z, moved.x, int(shots.size())};
    }
};

TEST_F(DisplayTest, RunningSteeringAndFiringKeepTheirPaceAtAnyFrameRate) {
    for (const float fireRateBonus : {0.f, 100.f}) {
        const Pace usual = MeasurePace(60, fireRateBonus);
        // Also keeps the divisions below from dividing by zero.
        ASSERT_TRUE(usual.forward > 0 && usual.sideways < 0 && usual.shots > 0);
        for (const int frameRate : {30, 144}) {
            SCOPED_TRACE(fmt::format("{} frames a second, fire rate +{}", frameRate, fireRateBonus));
            const Pace pace = MeasurePace(frameRate, fireRateBonus);
            EXPECT_NEAR(pace.forward / usual.forward, 1, 0.03);
            EXPECT_NEAR(pace.sideways / usual.sideways, 1, 0.03);
            // An absolute margin, as a shot near either end of the stretch may fall just inside or
            // outside it.
            EXPECT_NEAR(pace.shots, usual.shots, 1);
        }
    }
}

TEST_F(DisplayTest, LevelsCanBePlayedAtAnyFrameRate) {
    for (const int frameRate : {30, 60, 144}) {
        PutSave({});
        Launch(1, frameRate);
        bot->Play(Extent("DISPLAY_LEVELS", 3));
        EXPECT_GT(PlayerData::PurchasedMergeItemCount(), 0) << frameRate;
        fmt::print("{} frames a second: {} levels, {} finishes, {:.0f} s, {} pieces bought\n", frameRate,
                   scorecard->Levels(), scorecard->Finishes(), driver->Seconds(),
                   PlayerData::PurchasedMergeItemCount());
    }
}

TEST_F(DisplayTest, TheWindowCanBeResizedAtAnyMoment) {
    constexpr Vec2 Sizes[] = {{540, 960}, {540, 1260}, {768, 1024}, {270, 480}, {1080, 1920}};
    constexpr int FramesPerSize = 97;
    Launch();
    const Subscription resizing = driver->Stepped.Subscribe(this, [&] {
        if (driver->Frames() % FramesPerSize != 0) return;
        // Frame 97 picks size 1, frame 194 size 2, and frame 485 starts again at size 0.
        Screen::SetSize(Sizes[driver->Frames() / FramesPerSize % std::size(Sizes)]);
    });
    bot->Play(Extent("DISPLAY_LEVELS", 3) + 3);
    // Otherwise the sizes set below would be overridden while places are read.
    driver->Stepped.Unsubscribe(resizing);
    StepSeconds(3);
    bot->AnswerPopups();

    // Having been other sizes leaves no trace: everything stands where it does in a window that began at this size.
    const auto places = [] {
        std::map<std::string, Vec2> found;
        for (const auto& pressable : ScreenContents::Read().pressables) found[pressable.name] = pressable.rect.Center();
        for (const auto& slot : MergeAreaController::Instance()->Slots()) {
            found[slot->Object().Name()] = Driver::At(slot->Object());
        }
        return found;
    };
    // Entry i belongs to `Sizes[i]`.
    std::vector<std::map<std::string, Vec2>> resized;
    for (const Vec2& size : Sizes) {
        Screen::SetSize(size);
        StepSeconds(1);
        resized.push_back(places());
    }
    for (std::size_t i = 0; i < std::size(Sizes); ++i) {
        Launch();
        Screen::SetSize(Sizes[i]);
        AwaitLevel();
        StepSeconds(3);
        bot->AnswerPopups();
        for (const auto& [name, place] : places()) {
            // What shows in only one of the two games is not compared. The check for "Start" after
            // the loop ensures that the resized game had at least that button.
            if (!resized[i].contains(name)) continue;
            // A shift of (1, 1) is a distance of about 1.41 and passes; (2, 0) fails.
            EXPECT_LT(glm::distance(place, resized[i].at(name)), 2) << name << " at size " << i;
        }
        EXPECT_TRUE(resized[i].contains("Start"));
    }
}

}  // namespace
}  // namespace game
