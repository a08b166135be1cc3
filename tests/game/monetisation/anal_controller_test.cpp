/*
 * Calls the reporting methods of AnalController and compares the lines that the analytics services
 * received. The first test checks each report on its own, with exact text and order; the second
 * lets a bot play two levels and checks that the expected events come in sequence among whatever
 * else was sent. Both read the lines through TakeAnalytics.
 */
#include "game/monetisation/analytics/anal_controller.h"

#include <sstream>

#include "game/combat/gun/weapon_part_types.h"
#include "game/meta/collections/charm_types.h"
#include "game/shell/state/player_data.h"
#include "platform/ads/ad_sdk.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_empty_lane_fixture.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/scorecard.h"

namespace game {
namespace {

using AnalControllerTest = GameTest;

TEST_F(AnalControllerTest, EachKindOfReportReachesItsServicesInOrder) {
    using A = AnalController;
    // Captureless lambdas convert to plain function pointers, so calls with arguments share this
    // column with the methods named directly. Some values change form on the way: a duration of
    // 12.75 stays whole for the events service but reaches the product service as 12, and
    // CharmTypes(99), having no name, is written as its number.
    const struct {
        void (*report)();
        std::vector<std::string> events;
    } cases[] = {
        {A::ReportFirstSession, {"events first_session", "product design first_session"}},
        {A::LevelStarted, {"events level_start level=4", "product progression Start Classic Level_4"}},
        {[] { A::LevelCompleted(4, true, 12.75f); },
         {"events level_end level=4 success=succeed duration=12.75",
          "product progression Complete Classic Level_4 12"}},
        {[] { A::LevelCompleted(4, false, 3); },
         {"events level_end level=4 success=failed duration=3.0", "product progression Fail Classic Level_4 3"}},
        {[] { A::ReportMoneySpent(30, "Core", "MoneyGates"); }, {"product resource Sink Money 30.0 Core MoneyGates"}},
        {[] { A::ReportSkipAdGain(5, "IAP", "Pack"); }, {"product resource Source SkipAd 5.0 IAP Pack"}},
        {[] { A::ReportSfxSettingChanged(false); }, {"product design Setting:Sound:Off:Level 4.0"}},
        {[] { A::ReportGunUpgrade(WeaponTypes::MINIGUN, WeaponPartTypes::Scope, 3); },
         {"product design Upgrade:Gun:MINIGUN:Scope:PartLevel: 3.0"}},
        {[] { A::ReportCharmUnlocked(CharmTypes(99)); }, {"product design Unlock:Charm:99:Level 4.0"}},
        {[] { A::ReportQuestRewardClaimed(2, "Merge"); }, {"product design Chapter2:Quest:Merge:Claimed"}},
        {[] { A::ReportAdClick(AdType::Banner); },
         {"events ad_click ad_format=Banner level=5", "product ad Clicked Banner placeholder banner_ad"}},
        {[] { A::ReportAdImpression(AdType::Interstitial, "unused"); },
         {"events ad_impression ad_format=Interstitial level=5",
          "product ad Show Interstitial placeholder interstitial_ad"}},
        {[] { A::ReportAdImpression(AdType::Rewarded, "Shop"); },
         {"events ad_impression ad_format=Rewarded level=5", "product ad Show RewardedVideo placeholder Shop"}},
        {[] {
             // One call feeds two services, which take the same five fields in different orders.
             A::TrackAdRevenue({"a1", "Rewarded", "net", "Shop", 0.25});
         },
         {"attribution ad_revenue placeholder 0.25 USD net a1 Shop",
          "events track_ad_revenue currency=USD revenue=0.25 network=net ad_unit_identifier=a1 placement=Shop "
          "format=Rewarded"}},
    };

    // Level reports carry this count as it is, 4, while ad clicks and impressions carry the level
    // being played, 5.
    PlayerData::SetCompletedLevelCount(4);
    for (const auto& [report, events] : cases) {
        report();
        // The comparison covers the whole list, so it relies on TakeAnalytics having removed the
        // lines of the case before.
        EXPECT_EQ(TakeAnalytics(DataFolder()), events);
    }
}

using PlayedGameAnalyticsTest = EmptyLaneTest;

TEST_F(PlayedGameAnalyticsTest, ANewPlayersFirstTwoLevelsAreReportedInOrder) {
    std::ostringstream output;
    const playtest::Scorecard scorecard{output};
    LaunchAfter(0);
    // Two levels are played, and the last expected event is the start of the third, level=2.
    playtest::Bot{*driver, scorecard, 1}.Play(2);

    // The patterns are anchored where a longer number could slip in: level=1$ does not match
    // level=10. A leading [1-9] rejects amounts and durations below 1.
    const std::vector<std::string> events = TakeAnalytics(DataFolder());
    auto next = events.begin();
    for (const char* expected :
         {"^events first_session$", "^events level_start level=0$",
          "^events level_end level=0 success=(succeed|failed) duration=[1-9]",
          "^product resource Source Money [1-9][0-9.]* Core EndOfLevel$", "^events level_start level=1$",
          "^product resource Sink Money [1-9][0-9.]* Core MergeItem$",
          "^product design Tutorial:MergeArea:MergeItemsAtSlot:Complete$",
          "^product design Upgrade:Gun:COLTM1911:[A-Za-z]+:PartLevel: [1-9]",
          "^product design AbilitySelected:[A-Za-z]+:Level 1.0$",
          "^product progression (Complete|Fail) Classic Level_1 [1-9]", "^events level_start level=2$"}) {
        // The search goes on from the last match, so other events may lie between two expected
        // ones, but an expected event that came too early is not found.
        next = std::find_if(next, events.end(), testing::Matches(testing::ContainsRegex(expected)));
        // Stops the test at the first gap, since every later search would start from the end and
        // fail too.
        ASSERT_NE(next, events.end()) << expected << " in " << testing::PrintToString(events);
    }
}

}  // namespace
}  // namespace game
