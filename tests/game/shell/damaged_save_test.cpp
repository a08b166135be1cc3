/*
 * Writes two kinds of oversized JSON into the save, one key at a time, and checks that the game
 * still starts, keeps its other progress and complains once. A bot plays real levels before and
 * after, so the save holds something to lose and the game is shown to work on.
 */
#include <sstream>

#include "framework/saved/saved.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_fixture.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/scorecard.h"

namespace game {
namespace {

class DamagedSaveTest : public GameTest {
protected:
    void Play(int levels) {
        std::ostringstream output;
        const playtest::Scorecard scorecard{output};
        playtest::Bot{*driver, scorecard, 1}.Play(levels);
    }
};

TEST_F(DamagedSaveTest, AValueNestedTooDeepOrFarTooLongReadsAsItsDefaultWithOneMessage) {
    StartGame();
    Play(2);
    std::string manyItems = "[";
    // The loop adds 1,999,999 items with a comma each and the line after it adds the last one
    // without, which makes the 2,000,000 named in the message.
    for (int i = 1; i < 2'000'000; ++i) manyItems += "\"Default\",";
    manyItems += "\"Default\"]";
    const std::pair<std::string, std::string> damages[] = {
        {std::string(80'000, '[') + std::string(80'000, ']'),
         "JSON:1: lists and objects are nested more than 256 deep"},
        {manyItems, "a list of 2000000 items, far more than play makes"},
    };
    for (const auto& [damage, message] : damages) {
        for (const std::string key : {"EquippedSkinIds", "UnlockedSkins", "GroupMissionsPersistent",
                                      "completedTutorialLevelIds", "tolvan_inventory"}) {
            Restart();
            // Read anew in each round, since the level played at the end of the previous round has
            // changed both.
            const int money = PlayerData::PlayerMoney();
            const int levels = PlayerData::CompletedLevelCount();
            Saved::Write(key, damage);
            Restart();
            // Cleared after the restart, so that only messages from the start with the damaged
            // value are counted.
            logLines.clear();
            StartGame();
            StepSeconds(1);
            EXPECT_EQ(PlayerData::PlayerMoney(), money) << key;
            EXPECT_EQ(PlayerData::CompletedLevelCount(), levels) << key;
            Play(1);

            EXPECT_EQ(Logged('"' + key + "\": " + message), 1) << key;
            // The line above counts the exact message, while this one counts any mention of the
            // key. Both being 1 means that nothing else was logged about it, even after a further
            // level.
            EXPECT_EQ(Logged('"' + key + '"'), 1) << key;
            EXPECT_EQ(PlayerData::CompletedLevelCount(), levels + 1) << key;
        }
    }
}

}  // namespace
}  // namespace game
