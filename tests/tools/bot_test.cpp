#include "tools/playtest/bot/bot.h"

#include <limits>
#include <sstream>

#include "game/merge/grid/merge_tutorial.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_fixture.h"
#include "tools/playtest/scorecard.h"

namespace playtest {
namespace {

using namespace game;

using BotTest = GameTest;

TEST_F(BotTest, StartsTheRunWhenItsShoppingTimeIsUpHoweverMuchIsLeftToBuy) {
    constexpr double ReactionTime = 5;  // Seconds, for what it is in the middle of.
    PlayerData::SetCompletedLevelCount(6);
    PlayerData::SetFirstLevelPlayed(true);
    MergeTutorial::SetMergeTutorialCompleted(true);
    // Beside a piece that costs all there is, everything else looks cheap, and is always affordable.
    PlayerData::SetPurchasedMergeItemCount(2'000'000'000);
    PlayerData::SetPlayerMoney(std::numeric_limits<int>::max());
    StartGame();

    double started = -1;
    SceneController::GameStarted.Subscribe(this, [&] { started = driver->Seconds(); });
    std::ostringstream lines;
    Scorecard scorecard{lines};
    Bot bot{*driver, scorecard, 1};
    EXPECT_NO_THROW(bot.Play(1));
    EXPECT_GT(started, 0);
    EXPECT_LT(started, Bot::ShoppingTime + ReactionTime);
}

}  // namespace
}  // namespace playtest
