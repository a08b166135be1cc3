/*
 * Plays up to a late save and compares the analytics events found in the data folder with what the
 * player's own data says was completed, bought and unlocked.
 */
#include "game/shell/state/player_data.h"
#include "tests/soak/soak_fixture.h"
#include "tests/support/game_analytics.h"

namespace game {
namespace {

using testing::Contains;
using testing::ContainsRegex;

class PlayedAnalyticsTest : public SoakTest {};

TEST_F(PlayedAnalyticsTest, TheFileTellsWhatWasPlayed) {
    PlayToLateSave();
    const std::vector<std::string> events = TakeAnalytics(DataFolder());
    const int levels = PlayerData::CompletedLevelCount();

    // The expected counts come from the state after play, not from fixed numbers. One more level
    // is started than completed: ten completed ones call for eleven starts. One of the guns held
    // has no unlock event, hence the 1 taken off.
    const std::pair<const char*, int> counted[] = {
        {"first_session", 2},
        {"level_start level=", levels + 1},
        {"Start Classic Level_", levels + 1},
        {"level_end level=[0-9]+ success=succeed duration=", levels},
        {"Complete Classic Level_", levels},
        {"Source Money [0-9.]+ Core EndOfLevel", levels},
        {"Sink Money [0-9.]+ Core MergeItem", PlayerData::PurchasedMergeItemCount()},
        {"Unlock:Gun:[A-Z0-9]+:Level", int(PlayerData::UnlockedWeapons().size()) - 1},
    };
    for (const auto& [pattern, count] : counted) EXPECT_THAT(events, Contains(ContainsRegex(pattern)).Times(count));
    // How often these occur is left open: one match is enough.
    for (const char* pattern : {"Unlock:Ability:[A-Za-z]+:Level", "AbilitySelected:[A-Za-z]+:Level",
                                "Upgrade:Gun:[A-Z0-9]+:[A-Za-z]+:PartLevel:", "Chapter1:Quest:[A-Za-z0-9]+:Complete",
                                "Chapter1:Quest:[A-Za-z0-9]+:Claimed", "Tutorial:MergeArea:BuyMergeItem:Complete",
                                "MenuOpen:Armory:Level", "MenuOpen:Skins:Level", "MenuOpen:Shop:Level"}) {
        EXPECT_THAT(events, Contains(ContainsRegex(pattern)));
    }
}

}  // namespace
}  // namespace game
