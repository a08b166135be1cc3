/*
 * Checks QorvidAds and the rewarded button against a fake ad SDK whose events the tests raise by
 * hand. A test starts the ads, tells the fake that a load finished or failed, and then reads load
 * counts, shown ads, logs and callback outcomes. RewardedButtonTest adds a spawned button element
 * on top, so that presses, tickets and ad endings can be followed to a single result.
 */
#include "engine/scene/screen.h"
#include "engine/ui/controls/button.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/ads/rewarded_button_element.h"
#include "game/shell/state/player_data.h"
#include "tests/support/fake_ad_sdk.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    AdsTest() { Spawn("services/framework"); }

    void StartAds() {
        bool started = false;
        // The callback writes to a local by reference, so it has to run before StartAds returns;
        // raising Initialized below brings that about.
        QorvidAds::Initialize({this, [&] { started = true; }});
        Step();
        EXPECT_FALSE(started);
        sdk.Initialized.Raise(false);
        EXPECT_TRUE(started);
    }

    // Collects results in the order they arrive, so a callback run twice shows up as an extra
    // entry.
    Callback<bool> Record() {
        return {this, [this](bool earned) { outcomes.push_back(earned); }};
    }

    // The reward comes before Hidden, as when an ad is watched to its end. Hidden alone means the
    // ad was closed early and gives false.
    void WatchOut() {
        sdk.rewarded.RewardReceived.Raise({});
        sdk.rewarded.Hidden.Raise({});
    }

    // Members are built before the constructor body, so the fake is installed by the time
    // services/framework is spawned.
    platform::FakeAdSdk& sdk = platform::FakeAdSdk::Install();
    std::vector<bool> outcomes;
};

TEST_F(AdsTest, AnInterstitialNeedsALoadedAdSixLevelsAndAMinuteSinceTheLast) {
    StartAds();
    PlayerData::SetCompletedLevelCount(6);
    EXPECT_FALSE(QorvidAds::ShowInterstitial());
    sdk.interstitial.FinishLoading();
    // Five levels refuse even with an ad loaded, so the refusal here comes from the level count
    // and not from loading.
    PlayerData::SetCompletedLevelCount(5);
    EXPECT_FALSE(QorvidAds::ShowInterstitial());
    PlayerData::SetCompletedLevelCount(6);
    EXPECT_TRUE(QorvidAds::ShowInterstitial());

    sdk.interstitial.Hidden.Raise({});
    // One load at the start and one after the first ad was hidden.
    EXPECT_EQ(sdk.interstitial.loads, 2);
    sdk.interstitial.FinishLoading();
    // After 58.9 stepped seconds the lock reports 1 second left; 0.6 more, 59.5 in all, opens it.
    StepSeconds(58.9);
    EXPECT_FALSE(QorvidAds::ShowInterstitial());
    EXPECT_EQ(Logged("TimerLock: Still in the interval: 1"), 1);
    StepSeconds(0.6);
    EXPECT_TRUE(QorvidAds::ShowInterstitial());
    EXPECT_EQ(sdk.interstitial.shown.size(), 2u);
}

TEST_F(AdsTest, FailedLoadsBackOffInRealTimeUntilOneSucceeds) {
    StartAds();
    // With game time stopped, a retry timed by the scaled clock would not fire, and StepUntil
    // would run out.
    Time::SetScale(0);
    for (auto* ads : {&sdk.interstitial, &sdk.rewarded}) {
        const auto waitAfterFailure = [&] {
            const int loads = ads->loads;
            const double failedAt = Time::RealNow();
            ads->LoadFailed.Raise({});
            EXPECT_TRUE(StepUntil([&] { return ads->loads > loads; }, 100));
            return RoundToInt(Time::RealNow() - failedAt);
        };
        // The wait doubles from 2 and is capped at 64, so the seventh failure waits as long as the
        // sixth. The limit of 100 seconds above leaves room for the longest wait.
        for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(waitAfterFailure(), seconds);
        ads->FinishLoading();
        // A successful load puts the wait back to 2 instead of leaving it at 64.
        EXPECT_EQ(waitAfterFailure(), 2);
    }
}

TEST_F(AdsTest, NoAdsHidesTheBannerForGoodAndLeavesRewardedAds) {
    StartAds();
    QorvidAds::ToggleBannerVisibility(true);
    EXPECT_TRUE(QorvidAds::IsBannerVisible());
    Screen::SetSize({1080, 1920});
    EXPECT_FLOAT_EQ(QorvidAds::GetBannerHeight(), 100);

    PlayerData::SetNoAdsForever(true);
    QorvidAds::ToggleBannerVisibility(true);
    // The list is exact: asking for the banner again once ads are off adds no second show.
    EXPECT_THAT(sdk.banner.calls, ElementsAre("create", "show", "hide"));
    sdk.rewarded.FinishLoading();
    EXPECT_TRUE(QorvidAds::ShowRewarded({}, "Shop"));
}

TEST_F(AdsTest, WhatNoAdsKeptFromStartingStaysOffWhenItRunsOut) {
    PlayerData::SetCompletedLevelCount(6);
    // Set before StartAds, because what is left out at the start is decided there.
    PlayerData::SetNoAds24HoursEndTime(Calendar::Now() + TimeSpan::FromHours(24));
    StartAds();
    EXPECT_FALSE(QorvidAds::ShowInterstitial());
    EXPECT_EQ(Logged("Not showing interstitial, no ads active"), 1);

    Calendar::Shift(TimeSpan::FromHours(25));
    QorvidAds::ToggleBannerVisibility(true);
    EXPECT_FALSE(QorvidAds::NoAdsActive());
    EXPECT_FALSE(QorvidAds::IsBannerVisible());
    // The pass of 24 hours ended an hour ago, yet the interstitial has still not been loaded.
    // Rewarded ads are outside the pass and loaded once at the start.
    EXPECT_EQ(sdk.interstitial.loads, 0);
    EXPECT_EQ(sdk.rewarded.loads, 1);
}

TEST_F(AdsTest, ARewardedCallbackMayAskForAnotherAd) {
    StartAds();
    std::vector<std::string> watched;
    QorvidAds::RewardedAdWatched.Subscribe(
        this, [&](const std::string& source, AdStatus status) { watched.push_back(source + EnumName(status)); });
    const auto askAgain = [&] {
        sdk.rewarded.FinishLoading();
        EXPECT_TRUE(QorvidAds::ShowRewarded(Record(), "Second"));
    };
    sdk.rewarded.FinishLoading();
    // The first ad's callback shows the second ad, so QorvidAds has to be done with the first
    // request before it runs the callback.
    QorvidAds::ShowRewarded({this, askAgain}, "First");

    WatchOut();
    // The first callback records nothing, so an entry here would mean that the second request had
    // taken the first ad's reward.
    EXPECT_THAT(outcomes, IsEmpty());
    WatchOut();
    EXPECT_THAT(outcomes, ElementsAre(true));
    // FirstClose comes before SecondReward: the nested request does not mix the two ads' reports.
    EXPECT_THAT(watched, ElementsAre("FirstReward", "FirstClose", "SecondReward", "SecondClose"));
}

TEST_F(AdsTest, ARefusedRequestDoesNotTakeTheRewardOfARunningAd) {
    StartAds();
    sdk.rewarded.FinishLoading();
    QorvidAds::ShowRewarded(Record(), "First");
    // The refused request's callback must not run at all, not even with false.
    EXPECT_FALSE(QorvidAds::ShowRewarded([] { ADD_FAILURE(); }, "Second"));
    WatchOut();
    EXPECT_THAT(outcomes, ElementsAre(true));
}

class RewardedButtonTest : public AdsTest {
protected:
    RewardedButtonTest() {
        StartAds();
        element = Spawn<RewardedButtonElement>(R"({"extends": "widgets/rewarded_button", "with": {"source": "Shop"}})");
        element->Clicked.Subscribe(this, [this] { ++clicks; });
        element->Resolved.Subscribe(Record());
    }

    // Switching the object off and on makes the element look again at tickets and ads that changed
    // after it was spawned.
    void Reopen() {
        element->Object().SetActive(false);
        element->Object().SetActive(true);
    }
    void Press() { element->button->Click(); }
    bool IsBlackened() const { return element->Object().Find("Blacken")->IsActive(); }

    Ref<RewardedButtonElement> element;
    int clicks = 0;
};

TEST_F(RewardedButtonTest, ATicketEarnsTheRewardAtOnceAndThePermanentSkipCostsNone) {
    PlayerData::SetSkipAdsCount(3);
    Reopen();
    Press();
    EXPECT_THAT(outcomes, ElementsAre(true));
    PlayerData::SetPermanentSkipAdEnabled(true);
    Press();

    EXPECT_THAT(outcomes, ElementsAre(true, true));
    EXPECT_EQ(clicks, 2);
    // The first press takes one of three tickets; the second, under the permanent skip, takes none
    // and so leaves a single Sink line.
    EXPECT_EQ(PlayerData::SkipAdsCount(), 2);
    EXPECT_THAT(TakeAnalytics(DataFolder()), ElementsAre("product resource Sink SkipAd 1.0 Core Shop"));
    EXPECT_THAT(sdk.rewarded.shown, IsEmpty());
}

TEST_F(RewardedButtonTest, EachWayAnAdEndsResolvesItsPressOnce) {
    const std::function<void()> endings[] = {
        [&] { WatchOut(); },
        [&] { sdk.rewarded.Hidden.Raise({}); },
        [&] { sdk.rewarded.DisplayFailed.Raise({}); },
    };
    for (const auto& end : endings) {
        sdk.rewarded.FinishLoading();
        Reopen();
        Press();
        // The second press falls while the ad is running and must be ignored: six presses give
        // three clicks and three outcomes.
        Press();
        EXPECT_FALSE(element->button->IsInteractable());
        end();
        EXPECT_TRUE(element->button->IsInteractable());
    }

    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    EXPECT_EQ(clicks, 3);
    EXPECT_THAT(sdk.rewarded.shown, ElementsAre("Shop", "Shop", "Shop"));
    // One load at the start and one after each of the three endings, a failed display included.
    EXPECT_EQ(sdk.rewarded.loads, 4);
}

TEST_F(RewardedButtonTest, WithoutAnAdItIsBlackenedUntilOneOfTenChecksFindsOne) {
    // An ad loaded 22 seconds after opening is still found by the check that comes within the next
    // second.
    StepSeconds(22);
    sdk.rewarded.FinishLoading();
    EXPECT_TRUE(IsBlackened());
    StepSeconds(1);
    EXPECT_FALSE(IsBlackened());

    // The ad goes away without an event, so the press is what discovers it; such a press is not
    // counted as a click.
    sdk.rewarded.ready = false;
    Press();
    EXPECT_TRUE(IsBlackened());
    EXPECT_EQ(clicks, 0);

    Reopen();
    // By 23 seconds the checks are used up, so an ad loaded after that goes unnoticed even with 30
    // more seconds to find it.
    StepSeconds(23);
    sdk.rewarded.FinishLoading();
    StepSeconds(30);
    EXPECT_TRUE(IsBlackened());
}

}  // namespace
}  // namespace game
