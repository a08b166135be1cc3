/*
 * Opens the rating popup through the UI, answers it by button and checks what that does to the
 * show count, the has-rated flag and the store page. A fake ReviewFlow fails at a chosen step, so
 * both error paths can be driven without a real review service.
 */
#include "game/meta/rating/rate_us_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "platform/completions.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using namespace platform;

struct FailingReview : ReviewFlow, Entity {
    void RequestReviewInfo(Callback<std::optional<ReviewInfo>> done) override {
        // Without info the first step fails; with givesInfo set that step succeeds and Launch,
        // which reports Error, fails the second.
        PostResult(this, done, givesInfo ? std::optional{ReviewInfo{}} : std::nullopt);
    }
    void Launch(std::optional<ReviewInfo>, Callback<ReviewResult> done) override {
        ++launches;
        PostResult(this, done, ReviewResult::Error);
    }

    bool givesInfo = false;
    int launches = 0;
};

class RateUsTest : public ShellTest {
protected:
    void Prompt(std::string_view answer) {
        UiController::OpenRateUsPopup({this, [this] { ++closings; }});
        Press(answer);
        StepSeconds(1);
    }

    int closings = 0;
};

TEST_F(RateUsTest, ClosingCountsForNothingAndASubmittedReviewEndsTheAsking) {
    LaunchToLevel();
    Prompt("Close");
    EXPECT_EQ(RateUsController::ShowCount(), 0);
    Prompt("Rate");
    Press("Star5");
    Press("Confirm");
    EXPECT_TRUE(RateUsController::HasRated());
    Prompt("Rate");
    EXPECT_EQ(RateUsController::ShowCount(), 1);
    // The popup opened after the review still runs its closing callback, although it adds nothing
    // to ShowCount.
    EXPECT_EQ(closings, 3);
}

TEST_F(RateUsTest, TheReviewIsStartedThreeTimesAtMost) {
    LaunchToLevel();
    for (int time = 0; time < 4; ++time) {
        Prompt("Rate");
        EXPECT_EQ(driver->Tap("Cancel"), time < 3);
    }
    EXPECT_FALSE(RateUsController::HasRated());
}

TEST_F(RateUsTest, AFailureAtEitherStepOpensTheStorePageOnce) {
    LaunchToLevel();
    FailingReview& review = Provide<ReviewFlow>(std::make_unique<FailingReview>());
    for (const bool givesInfo : {false, true}) {
        review.givesInfo = givesInfo;
        // The first pass leaves the flag set, so it is cleared before the second.
        RateUsController::SetHasRated(false);
        logLines.clear();
        Prompt("Rate");
        // Counted over both passes: 0 without info, then 1.
        EXPECT_EQ(review.launches, int{givesInfo});
        EXPECT_EQ(Logged("Opening https://"), 1);
        EXPECT_TRUE(RateUsController::HasRated());
    }
}

}  // namespace
}  // namespace game
