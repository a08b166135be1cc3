/*
 * Launches the game after a chosen number of levels and checks when the year bar opens, what it
 * shows and when it closes.
 */
#include "game/runner/level/level_behaviour.h"
#include "game/runner/years/year_bar_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/year_item_data.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

class YearBarTest : public ShellTest {
protected:
    // The bar must be closed before the run starts, whatever the level; only StartGame may open
    // it. The half second after that gives it time to do so.
    void StartRunAfter(int levels) {
        SkipLevels(levels);
        LaunchToLevel();
        bar = UiController::Instance()->YearBarController();
        StepSeconds(0.5);
        EXPECT_FALSE(bar->IsOpen());
        SceneController::Instance()->StartGame();
        StepSeconds(0.5);
    }

    Ref<YearBarController> bar;
};

TEST_F(YearBarTest, StaysClosedUntilYearsMatter) {
    StartRunAfter(20);
    // Twenty completed levels are one too few: the other tests here skip 21 and find the bar open.
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(YearBarTest, FollowsTheYearsAndClosesAtTheLastGun) {
    StartRunAfter(21);
    ASSERT_TRUE(bar->IsOpen());
    YearItemData::SetAddedYears(500);
    YearItemData::SetBonusYears(120);
    Step();
    // The years add up to 500 + 120 = 620. With the next gun at 800, a progress of 0.55 puts the
    // current step at 400: 220 of 400 years are done.
    EXPECT_FLOAT_EQ(bar->Model().Progress.Value(), 0.55f);
    EXPECT_EQ(bar->Model().NextInstrumentYear.Value(), 800);
    EXPECT_TRUE(Shows("620"));

    YearItemData::SetBonusYears(4700);
    StepSeconds(0.5);
    // With 500 + 4700 = 5200 years no gun is left to reach, so even an explicit call must not keep
    // the bar open.
    bar->Open();
    StepSeconds(0.5);
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(YearBarTest, ClosesWithTheLevel) {
    StartRunAfter(21);
    SceneController::LevelRoot()->Get<LevelBehaviour>()->CompleteLevel(true, {});
    EXPECT_TRUE(StepUntil([this] { return !bar->IsOpen(); }));
}

}  // namespace
}  // namespace game
