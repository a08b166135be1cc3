/*
 * Checks what the daily reward card pays, when it can be claimed again and which merge part comes
 * with it. ShowCard launches the shell, starts recording claimed part levels in parts and only
 * then spawns the card. The tests move Calendar and compare parts at the end, so a missing or
 * extra claim shows there.
 */
#include "game/meta/progress/daily_reward_element.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class DailyRewardTest : public ShellTest {
protected:
    void ShowCard(int completedLevels) {
        SkipLevels(completedLevels);
        LaunchToLevel();
        DailyRewardElement::MergePartClaimed.Subscribe(this, [this](int level) { parts.push_back(level); });
        card = Spawn<DailyRewardElement>("shop/daily_reward", UiController::Instance()->Object());
        Step();
    }

    Ref<DailyRewardElement> card;
    std::vector<int> parts;
};

TEST_F(DailyRewardTest, PaysOnceADayAndCountsDownBetween) {
    PlayerData::SetPurchasedMergeItemCount(1000);
    ShowCard(2);
    const int money = PlayerData::PlayerMoney();
    EXPECT_TRUE(Shows("5000 $"));
    Press("CLAIM");
    EXPECT_EQ(PlayerData::PlayerMoney(), money + 5000);
    EXPECT_TRUE(Shows("23:59:59"));

    // The shifts add up: 48 hours back, then 71.9 forward, leave the clock 23.9 hours after the
    // claim.
    for (const double hours : {-48.0, 48 + 23.9}) {
        Calendar::Shift(TimeSpan::FromHours(hours));
        StepSeconds(1.1);
        EXPECT_FALSE(CanPress("CLAIM"));
        // The direct call goes past the disabled button, so the card's own check has to refuse it.
        card->OnClaimButtonClicked();
    }
    EXPECT_EQ(Logged("Tried to claim rewards before the time."), 2);

    Calendar::Shift(TimeSpan::FromHours(0.1));
    Press("CLAIM");
    EXPECT_EQ(PlayerData::PlayerMoney(), money + 10000);
    EXPECT_THAT(parts, ElementsAre(4, 4));
}

TEST_F(DailyRewardTest, ThePartGrowsWithTheLevelsUpToTheBestOnSale) {
    ShowCard(2);
    // Part 4 holds at 20 levels, 21 bring part 5, 31 bring 6, and 90 go no higher.
    for (const int completed : {20, 21, 31, 90}) {
        PlayerData::SetCompletedLevelCount(completed);
        card->SetEnabled(false);
        Calendar::Shift(TimeSpan::FromDays(2));
        card->SetEnabled(true);
        card->OnClaimButtonClicked();
    }
    EXPECT_THAT(parts, ElementsAre(4, 5, 6, 6));
}

}  // namespace
}  // namespace game
