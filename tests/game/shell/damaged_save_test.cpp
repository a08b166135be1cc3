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

TEST_F(DamagedSaveTest, AValueNestedTooDeepReadsAsItsDefaultWithOneMessage) {
    StartGame();
    Play(2);
    const std::string nested = std::string(80'000, '[') + std::string(80'000, ']');
    for (const std::string key : {"EquippedSkinIds", "UnlockedSkins", "GroupMissionsPersistent",
                                  "completedTutorialLevelIds", "tolvan_inventory"}) {
        Restart();
        const int money = PlayerData::PlayerMoney();
        const int levels = PlayerData::CompletedLevelCount();
        Saved::Write(key, nested);
        Restart();
        StartGame();
        StepSeconds(1);
        EXPECT_EQ(PlayerData::PlayerMoney(), money) << key;
        EXPECT_EQ(PlayerData::CompletedLevelCount(), levels) << key;
        Play(1);

        EXPECT_EQ(Logged('"' + key + "\": JSON:1: lists and objects are nested more than 256 deep"), 1) << key;
        EXPECT_EQ(Logged('"' + key + '"'), 1) << key;
        EXPECT_EQ(PlayerData::CompletedLevelCount(), levels + 1) << key;
    }
}

}  // namespace
}  // namespace game
