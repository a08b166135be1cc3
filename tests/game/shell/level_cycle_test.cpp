/*
 * Plays whole levels through the game's own buttons and checks what the end panel pays, when the
 * money arrives and what is kept across a restart. The fixture's helpers bring a level to its end,
 * tap as the needle crosses the middle, and wait for the finished level to make way for the next.
 * Money is credited by the flying coins and not by the tap, so the tests look at it both before
 * and after the coins land. The later fixture stops the game at chosen moments of that path,
 * restarts it and expects the same pay as if nothing had happened.
 */
#include "engine/scene/screen.h"
#include "engine/ui/ui.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/coins/moving_coins_element.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/level_end/multiplier_money_element.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LevelCycleTest : public ShellTest {
protected:
    static constexpr int Bonus = 2;

    /// What a level after the first pays a player who has bought nothing.
    static int BaseMoney() { return EconomyController::Instance()->mergeItemBasePrice * (1 + 2 + 3); }

    // Counts one level as completed before launching, because the panel after the very first level
    // offers no "NoThanks". A failed ASSERT in a helper leaves only the helper, so the calling
    // test runs on.
    void WinSecondLevel() {
        SkipLevels(1);
        LaunchToLevel();
        Press("Start");
        Press("EndLevel");
        ASSERT_TRUE(StepUntil([] { return CanPress("NoThanks"); }));
    }

    // Ends the level through the controller with success set to false and returns at once, so a
    // caller that needs the panel has to wait for it.
    static void LoseLevel() {
        SceneController::Instance()->StartGame();
        SceneController::Instance()->CurrentLevel()->CompleteLevel(
            false, LevelBehaviour::LevelCompletionTypes::HittingBreakable);
    }

    /// Of the label that stands nearest to the needle on the screen.
    static int MultiplierUnderNeedle() {
        // Needs the panel on the screen with at least one label, since the result of the search is
        // dereferenced unchecked. The first character of the label is dropped before parsing: "x7"
        // gives 7.
        const SceneObject& element = World::Find<MultiplierMoneyElement>()->Object();
        const auto labels = element.GetAllInChildren<MultiplierMoneyText>();
        const auto distance = [x = element.Find("Needle")->Position().x](const auto& label) {
            return std::abs(label->Object().Position().x - x);
        };
        const auto nearer = [&](const auto& a, const auto& b) { return distance(a) < distance(b); };
        const auto nearest = *std::min_element(labels.begin(), labels.end(), nearer);
        return std::stoi(nearest->Object().Get<Text>()->GetText().substr(1));
    }

    /// Taps as the needle comes to the middle of the scale.
    void ClaimInTheMiddle(std::string_view button) {
        // The button is awaited first, and only then the angle, so that the tap follows directly
        // on the frame in which the needle is central. The remainder folds angles around zero:
        // 359.5 becomes -0.5 and passes the limit of 0.6 just as 0.5 does.
        ASSERT_TRUE(StepUntil([button] { return CanPress(button); }));
        const Ref<SceneObject> pin = World::Find<MultiplierMoneyElement>()->Object().Find("Pin");
        ASSERT_TRUE(StepUntil([pin] { return std::abs(std::remainder(pin->LocalEulerAngles().z, 360.f)) < 0.6f; }));
        driver->Tap(button);
    }

    // Takes hold of the level that is on the screen now, so call it before that level goes.
    // Waiting for this reference to turn null keeps the old level's own "Settings" button from
    // ending the wait too early.
    void AwaitNextLevel() {
        const Ref<SceneObject> finished = SceneController::LevelRoot();
        ASSERT_TRUE(StepUntil([finished] { return !finished && CanPress("Settings"); }, 20));
        EXPECT_FALSE(World::Find<MultiplierMoneyElement>());
    }
};

// The middle pays 5 + 2 = 7 times the price of one piece. The three seconds before the claim give
// the other two buttons time to appear if they were going to.
TEST_F(LevelCycleTest, TheFirstLevelPaysOnePieceTimesTheNeedleForFree) {
    LaunchToLevel();
    SceneController::Instance()->StartGame();
    Press("EndLevel");
    StepSeconds(3);
    EXPECT_FALSE(CanPress("NoThanks"));
    EXPECT_FALSE(CanPress("WatchClaim"));

    ClaimInTheMiddle("Claim");
    const int multiplier = MultiplierUnderNeedle();
    const int expected = EconomyController::Instance()->mergeItemBasePrice * multiplier;
    EXPECT_EQ(multiplier, 5 + Bonus);
    EXPECT_TRUE(Shows(fmt::format("+{}", expected)));
    EXPECT_EQ(PlayerData::PlayerMoney(), 0) << "only the first coin credits it";

    AwaitNextLevel();
    EXPECT_EQ(PlayerData::PlayerMoney(), expected);
    EXPECT_TRUE(Shows("Lv. 1"));
    EXPECT_FALSE(Shows("SWIPE TO PLAY"));
    EXPECT_TRUE(CanPress("Start"));
}

// The base is 1 + 2 + 3 = 6 piece prices, and the middle multiplies it by 7, which makes 42.
TEST_F(LevelCycleTest, AWatchedAdMultipliesTheMoney) {
    WinSecondLevel();
    ClaimInTheMiddle("WatchClaim");
    AwaitNextLevel();
    EXPECT_EQ(PlayerData::PlayerMoney(), BaseMoney() * (5 + Bonus));
}

TEST_F(LevelCycleTest, TheScaleAndTheSwingingNeedleKeepClearOfTheScreensSides) {
    constexpr float Margin = 8;  ///< Canvas units.
    WinSecondLevel();
    const SceneObject& element = World::Find<MultiplierMoneyElement>()->Object();
    for (const Vec2& size : {Vec2{400, 1000}, Vec2{540, 1260}, Vec2{540, 960}, Vec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::SetSize(size);
        // Lets a frame pass at the new size before anything is measured.
        Step();
        // Starting from the infinities, the first rectangle sets both bounds, and after the loop
        // they span the furthest reach of the scale and the needle over all 120 frames.
        float left = HUGE_VALF, right = -HUGE_VALF;
        for (int frame = 0; frame < 120; ++frame, Step()) {  // More than a swing each way.
            for (const char* part : {"Scale", "Needle"}) {
                const Rect seen = RectTransform::WorldRectOf(*element.Find(part));
                left = std::min(left, seen.min.x);
                right = std::max(right, seen.max.x);
            }
        }
        EXPECT_GE(left, Margin * Canvas::ScaleFactor());
        EXPECT_LE(right, size.x - Margin * Canvas::ScaleFactor());
        // Without this, a scale of no width would meet both margins. On a screen 400 wide the
        // parts have to span more than 200.
        EXPECT_GT(right - left, size.x / 2) << "it is not shrunk to nothing";
    }
}

TEST_F(LevelCycleTest, NoThanksOrAnAdClosedEarlyPaysTheBaseMoneyAndTheClaimButtonSaysSo) {
    for (const bool watchesAd : {false, true}) {
        SCOPED_TRACE(watchesAd ? "ad closed early" : "no thanks");
        // Saved values outlive a restart, so the money is set back to zero by hand for the second
        // round.
        Restart();
        PlayerData::SetPlayerMoney(0);
        WinSecondLevel();
        if (watchesAd) {
            Press("WatchClaim");
            Press("Close");
        } else {
            ClaimInTheMiddle("NoThanks");
        }
        Step();
        EXPECT_TRUE(Shows("1x"));
        EXPECT_TRUE(Shows(fmt::format("+{}", BaseMoney())));
        EXPECT_FALSE(CanPress("WatchClaim"));
        AwaitNextLevel();
        EXPECT_EQ(PlayerData::PlayerMoney(), BaseMoney());
    }
}

// Looks 0.3 seconds after the refusal, when the coins have set off but none has landed.
TEST_F(LevelCycleTest, OnceDeclinedTheNeedleAndTheButtonsGoWhileTheCoinsFly) {
    PlayerData::SetPlayerMoney(0);
    WinSecondLevel();
    Press("NoThanks");
    StepSeconds(0.3);
    for (const char* stale : {"NO THANKS", "1x", "x5"}) EXPECT_FALSE(Shows(stale)) << stale;
    EXPECT_TRUE(Shows("LEVEL COMPLETE"));
    EXPECT_EQ(PlayerData::PlayerMoney(), 0) << "the coins are still under way";
}

TEST_F(LevelCycleTest, OnlyTheFirstWayOutCounts) {
    for (const bool claimFirst : {true, false}) {
        Restart();
        PlayerData::SetPlayerMoney(0);
        // With tickets in hand the claim costs one of them, so the count shows afterwards which
        // way out was taken.
        PlayerData::SetSkipAdsCount(3);
        WinSecondLevel();
        const Ref<SceneObject> panel = World::Find<MultiplierMoneyElement>()->Object().Parent();
        // Both points are noted while the buttons can still be found; later taps go to the bare
        // positions, whether or not a button is left there.
        const Vec2 claim{panel->Find("WatchClaim")->Position()};
        const Vec2 noThanks{panel->Find("NoThanks")->Position()};

        ClaimInTheMiddle(claimFirst ? "WatchClaim" : "NoThanks");
        // Keeps tapping both places until the first coin credits money; the clock limit ends the
        // loop if none ever does.
        while (PlayerData::PlayerMoney() == 0 && Time::Now() < 30) {
            driver->Tap(claim);
            driver->Tap(noThanks);
        }
        AwaitNextLevel();
        // A claim first leaves 2 of 3 tickets and 42 piece prices, a refusal first all 3 tickets
        // and 6 prices. Any other mix means that a second tap counted.
        EXPECT_EQ(PlayerData::SkipAdsCount(), claimFirst ? 2 : 3);
        EXPECT_EQ(PlayerData::PlayerMoney(), BaseMoney() * (claimFirst ? 5 + Bonus : 1));
    }
}

// With 1 level played the lost one is the second and its middle label stays "x5"; with 4 played it
// is the fifth, and the bonus of 2 makes it "x7". The loss raises the completed count like a win.
TEST_F(LevelCycleTest, ALostLevelCountsAndGetsTheBonusOnlyEveryFifthTime) {
    for (const auto& [played, bestLabel] : {std::pair{1, "x5"}, std::pair{4, "x7"}}) {
        Restart();
        SkipLevels(played);
        LaunchToLevel();
        // The result is dropped: this clears away earlier events, so that the check below sees
        // those of the loss.
        TakeAnalytics(DataFolder());
        LoseLevel();
        ASSERT_TRUE(StepUntil([] { return CanPress("NoThanks"); }));
        EXPECT_EQ(World::Find<MultiplierMoneyElement>()->Object().Find("Area3")->Get<Text>()->GetText(), bestLabel);
        EXPECT_TRUE(Shows("LEVEL COMPLETE"));
        EXPECT_EQ(PlayerData::CompletedLevelCount(), played + 1);
        EXPECT_THAT(TakeAnalytics(DataFolder()), Contains(HasSubstr("success=failed")));
    }
}

TEST_F(LevelCycleTest, APauseSavesThatTheTutorialWasPlayed) {
    LaunchToLevel();
    LoseLevel();
    Step(2);
    world->SetPaused(true);

    Restart();
    SkipLevels(3);
    LaunchToLevel();
    EXPECT_EQ(SceneController::Instance()->CurrentLevelEntry()->id, "level1");
}

class LevelPayTest : public LevelCycleTest {
protected:
    static constexpr double CoinsUnderWay = 0.5;  ///< Seconds after the coins set off, before the first lands.

    // Unlike WinSecondLevel it does not wait for the panel, which lets a test stop the game before
    // the panel opens.
    void EndLevel() {
        SkipLevels(1);
        LaunchToLevel();
        Press("Start");
        Press("EndLevel");
    }

public:
    // Moments between the end of a level and the last coin of its pay, when the game may be quit or stopped.
    void JustCounted() {
        // One level was skipped and one has just ended, hence 2.
        ASSERT_TRUE(StepUntil([] { return PlayerData::CompletedLevelCount() == 2; }));
        EXPECT_FALSE(CanPress("NoThanks"));
    }
    void AwaitPanel() {
        ASSERT_TRUE(StepUntil([] { return CanPress("NoThanks"); }));
    }
    void Claim() {
        AwaitPanel();
        ClaimInTheMiddle("WatchClaim");
    }
    void WatchAdOut() {
        Claim();
        // The world stands still while an ad shows, so its running again marks the end of the ad.
        ASSERT_TRUE(world->IsPaused()) << "no ad showed";
        ASSERT_TRUE(StepUntil([this] { return !world->IsPaused(); }));
    }
    void DeclineWithCoinsInFlight() {
        AwaitPanel();
        Press("NoThanks");
        StepSeconds(CoinsUnderWay);
        EXPECT_EQ(PlayerData::PlayerMoney(), 0) << "a coin has landed already";
    }
    void ClaimUntilTheLastCoin() {
        bool landed = false;
        // Subscribed before the claim, so that the landing cannot go unheard.
        MovingCoinsElement::LastCoinReachedTarget.Subscribe(this, [&landed] { landed = true; });
        Claim();
        ASSERT_TRUE(StepUntil([&landed] { return landed; }));
        MovingCoinsElement::LastCoinReachedTarget.Unsubscribe(this);
    }
};

struct PanelMoment {
    const char* name;
    int tickets;  ///< Held as the level ends.
    void (LevelPayTest::*reach)();
    bool isMultiplied;
};

TEST_F(LevelPayTest, AQuitOrAKillOnTheEndPanelLosesNoMoneyAndPaysNothingTwice) {
    const PanelMoment moments[] = {
        {"counted, before the panel", 0, &LevelPayTest::JustCounted, false},
        {"the panel open", 3, &LevelPayTest::AwaitPanel, false},
        {"a ticket just spent", 3, &LevelPayTest::Claim, true},
        {"an ad just watched out", 0, &LevelPayTest::WatchAdOut, true},
        {"coins in flight", 0, &LevelPayTest::DeclineWithCoinsInFlight, false},
        {"the last coin landed", 3, &LevelPayTest::ClaimUntilTheLastCoin, true},
    };
    for (const PanelMoment& moment : moments) {
        for (const bool isQuit : {true, false}) {
            SCOPED_TRACE(fmt::format("{} on {}", isQuit ? "quit" : "killed", moment.name));
            Restart();
            PlayerData::SetPlayerMoney(0);
            PlayerData::SetSkipAdsCount(moment.tickets);
            EndLevel();
            (this->*moment.reach)();
            // A quit pauses the world first, which gives the game a chance to save. A kill gets no
            // such call, so only what was stored by then can count.
            world->SetPaused(isQuit);

            Restart();
            LaunchToLevel();
            // The full pay is due exactly once, whether the coins had landed, were in flight or
            // had not set off.
            EXPECT_EQ(PlayerData::PlayerMoney(), BaseMoney() * (moment.isMultiplied ? 5 + Bonus : 1));
            // A ticket goes only where a claim was made with tickets held: 3 - 1 = 2 after a
            // claim, and 0 stays 0 when an ad was watched instead.
            EXPECT_EQ(PlayerData::SkipAdsCount(), moment.tickets - int{moment.isMultiplied && moment.tickets > 0});
            EXPECT_EQ(PlayerData::CompletedLevelCount(), 2);
            StepSeconds(3);
            EXPECT_FALSE(CanPress("NoThanks")) << "the level ends again";
        }
    }
}

TEST(NeedleTest, AnAreaHoldsItsLeftEdge) {
    // Areas are numbered from the left, where the angle is largest. An area includes its left edge
    // and leaves its right edge to the next: 1.42 is still area 3, -1.42 already area 4. So 7.7 is
    // in and -7.7 is out.
    const std::pair<float, std::optional<std::size_t>> cases[] = {{7.71f, {}}, {7.7f, 0},   {5.76f, 1},  {1.43f, 2},
                                                                  {1.42f, 3},  {-1.42f, 4}, {-7.69f, 6}, {-7.7f, {}}};
    for (const auto& [angle, area] : cases) EXPECT_EQ(MultiplierMoneyElement::AreaAt(angle), area) << angle;
}

}  // namespace
}  // namespace game
