#include "engine/ui/screen_contents.h"
#include "platform/ads/ad_sdk.h"
#include "platform/local_services.h"
#include "platform/store/store.h"
#include "platform/types.h"
#include "tests/support/fixture.h"

namespace platform {
namespace {

using namespace engine;
using testing::ElementsAre;

class PlaceholderScreensTest : public WorldTest {
protected:
    PlaceholderScreensTest() {
        RegisterPlatformTypes(TypeRegistry::Global());
        ProvideLocalServices(DataFolder(), false);
    }

    void Listen(AdCallbacks& ads) {
        const std::pair<Event<const AdInfo&>*, const char*> events[] = {
            {&ads.Displayed, "displayed"}, {&ads.DisplayFailed, "failed"},  {&ads.Clicked, "clicked"},
            {&ads.RevenuePaid, "revenue"}, {&ads.RewardReceived, "reward"}, {&ads.Hidden, "hidden"},
        };
        // The capture copies the pointer, which leads to a string literal, so the handler needs
        // nothing of the local table once this method has returned.
        for (const auto& [event, name] : events) event->Subscribe(this, [this, name = name] { heard.push_back(name); });
    }

    // The second that passes leaves the ad open, so a test can look at it or show another one on
    // top.
    void LoadAndShow(FullScreenAds& ads) {
        ads.Load("unit");
        Step();
        ads.Show("unit", "Shop");
        StepSeconds(1);
    }

    // The step before lets a screen that was just asked for appear, and the one after lets the
    // answer arrive. A failed assertion leaves this helper, not the calling test.
    void Tap(std::string_view name) {
        Step();
        ASSERT_TRUE(driver->Tap(name)) << name;
        Step();
    }

    std::vector<std::string> heard;
};

TEST_F(PlaceholderScreensTest, ARewardedAdPausesTheGameAndPaysWhenWatchedOut) {
    FullScreenAds& ads = Service<AdSdk>().Rewarded();
    Listen(ads);
    LoadAndShow(ads);
    const double pausedAt = Time::Now();
    // Showing the ad used up the loaded one.
    EXPECT_FALSE(ads.IsReady("unit"));
    // Frames go on while the game's clock stands still, and so the ad can still run out.
    StepSeconds(1);
    EXPECT_EQ(Time::Now(), pausedAt);

    // Nobody taps here: the ad ends by itself, and the end of the pause marks it.
    ASSERT_TRUE(StepUntil([&] { return !world->IsPaused(); }));
    EXPECT_THAT(heard, ElementsAre("displayed", "revenue", "reward", "hidden"));
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(PlaceholderScreensTest, AnAdClosedEarlyPaysNothingAndOneOverAnotherFails) {
    AdSdk& sdk = Service<AdSdk>();
    Listen(sdk.Rewarded());
    Listen(sdk.Interstitial());
    LoadAndShow(sdk.Rewarded());
    // The first ad is still open, so this one reports "failed". The "hidden" that follows comes
    // from closing the first, and no "reward" is heard.
    LoadAndShow(sdk.Interstitial());
    Tap("Close");

    EXPECT_THAT(heard, ElementsAre("displayed", "revenue", "failed", "hidden"));
    EXPECT_FALSE(world->IsPaused());
}

TEST_F(PlaceholderScreensTest, TheBannerCoversTheHeightItReportsOnlyWhileShown) {
    AdSdk& sdk = Service<AdSdk>();
    Listen(sdk.Banner());
    sdk.Banner().Create("unit", {});
    Step();
    // A created banner takes no room until it is shown.
    EXPECT_TRUE(ScreenContents::Read().pressables.empty());

    sdk.Banner().Show("unit");
    Tap("Banner");
    EXPECT_THAT(heard, ElementsAre("revenue", "clicked"));
    // The reported height is multiplied by the screen's density before it is compared with the
    // pressable's rectangle.
    const float height = sdk.Banner().AdaptiveHeight(-1) * sdk.ScreenDensity();
    EXPECT_NEAR(ScreenContents::Read().pressables.at(0).rect.max.y, height, 0.01);

    sdk.Banner().Hide("unit");
    // No frame is stepped in between, so hiding has to count at once.
    EXPECT_TRUE(ScreenContents::Read().pressables.empty());
}

TEST_F(PlaceholderScreensTest, EveryPurchaseRequestGetsOneAnswer) {
    std::vector<PurchaseResult> results;
    const auto ask = [&] {
        Service<Store>().Purchase({"pack", "Starter Pack"},
                                  {this, [&](PurchaseResult result) { results.push_back(result); }});
    };
    // The second request meets the open dialog of the first and fails at once. Its answer
    // therefore comes first in the list, before the purchase that is confirmed later.
    ask();
    ask();
    Step();
    EXPECT_TRUE(ScreenContents::Read().Shows("Starter Pack"));
    Tap("Confirm");
    ask();
    Tap("Cancel");

    EXPECT_THAT(results, ElementsAre(PurchaseResult::Failed, PurchaseResult::Purchased, PurchaseResult::Cancelled));
}

TEST_F(PlaceholderScreensTest, AReviewIsSentDismissedOrRefusedForLackOfInformation) {
    ReviewFlow& flow = Service<ReviewFlow>();
    std::vector<ReviewResult> results;
    // Serves both as a direct call and as the callback that receives the requested information.
    const auto launch = [&](std::optional<ReviewInfo> info) {
        flow.Launch(info, {this, [&](ReviewResult result) { results.push_back(result); }});
    };
    launch(std::nullopt);
    // Both rounds choose a star first, so the last button alone decides between success and
    // dismissal.
    for (const char* button : {"Confirm", "Cancel"}) {
        flow.RequestReviewInfo({this, launch});
        Tap("Star3");
        Tap(button);
    }

    EXPECT_THAT(results, ElementsAre(ReviewResult::Error, ReviewResult::Success, ReviewResult::Dismissed));
}

}  // namespace
}  // namespace platform
