/*
 * Launches the game up to the level screen and works the HUD through buttons, keys and direct
 * calls: settings, indicators, coins, crossfades and popups. Callbacks and events append to a
 * string or a counter, so a test can check their order and number at once. Several cases act while
 * an animation is still running, since that is when a popup or a fade could close twice or lose
 * its callback.
 */
#include "engine/scene/screen.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_system.h"
#include "game/shell/coins/moving_coins_manager.h"
#include "game/shell/hud/crossfade_controller.h"
#include "game/shell/hud/indicators.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/popups/bonus_level_popup_controller.h"
#include "game/shell/popups/info_popup_controller.h"
#include "game/shell/popups/settings_popup_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/widgets/ui_over_object_checker.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using HudTest = ShellTest;

TEST_F(HudTest, SettingsStopTimeSaveAtOnceAndHoldAfterARestart) {
    LaunchToLevel();
    Press("Settings");
    StepSeconds(0.5);
    EXPECT_EQ(Time::Scale(), 0);
    // Takes away what was logged so far, so that the next call returns only the events of the
    // taps.
    TakeAnalytics(DataFolder());

    driver->Tap("Sound");
    driver->Tap("Sound");  // Dropped: the knob is still moving.
    EXPECT_FALSE(PlayerData::SfxEnabled());
    EXPECT_THAT(TakeAnalytics(DataFolder()), testing::ElementsAre(testing::HasSubstr("Setting:Sound:Off")));

    Restart();
    LaunchToLevel();
    Press("Settings");
    StepSeconds(0.5);
    // The settings are read after a restart, which shows that the change was saved without the
    // popup being closed first.
    EXPECT_TRUE(Shows("OFF"));
    Press("Vibration");
    EXPECT_FALSE(PlayerData::VibrationEnabled());
    Press("Close");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(StepUntil([] { return !World::Find<SettingsPopupController>(Inactive::Include); }, 1));
}

TEST_F(HudTest, SettingsStayAboveAPopupThatArrivesAfterThem) {
    LaunchToLevel();
    Press("Settings");
    UiController::OpenLeaderboard();
    StepSeconds(1);
    Press("Close");
    // Time runs again only if the settings popup itself got the press, and not the leaderboard
    // that opened later.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, TicketsShowFromTheFifthLevelAndTheKeyUTogglesTheHud) {
    SkipLevels(4);
    PlayerData::SetSkipAdsCount(777);
    LaunchToLevel();
    // The indicator is still inactive at four completed levels, so a plain search would not find
    // it.
    const auto tickets = World::Find<SkipAdsIndicatorController>(Inactive::Include);
    const Ref<Text> count = tickets->Object().GetInChildren<Text>(Inactive::Include);
    EXPECT_FALSE(tickets->Object().IsActive());

    PlayerData::SetCompletedLevelCount(5);
    driver->PressKey(Key::U);
    EXPECT_FALSE(World::Find<MoneyIndicatorController>());
    driver->PressKey(Key::U);
    StepSeconds(0.5);
    EXPECT_TRUE(World::Find<MoneyIndicatorController>());
    EXPECT_TRUE(Shows("Lv. 5"));
    // The first U starts closing the HUD and the second comes before that has ended; the opening
    // must win.
    EXPECT_TRUE(CanPress("Start")) << "it was opened again while it closed";
    EXPECT_EQ(count->GetText(), "777");

    PlayerData::AddSkipAds(100);
    Step(5);
    // The number climbs from 777 to 877 over some time, so after five frames it must lie strictly
    // between the two.
    EXPECT_THAT(std::stoi(count->GetText()), testing::AllOf(testing::Gt(777), testing::Lt(877)));
    PlayerData::SetPermanentSkipAdEnabled(true);
    StepSeconds(1);
    EXPECT_EQ(count->GetText(), "MAX");
}

TEST_F(HudTest, OnlyWhatCatchesThePointerCoversTheScene) {
    const auto covers = [](const SceneObject& object) {
        using namespace UiOverObjectChecker;
        // Casts at the middle of the object's own rectangle, so the answer tells whether anything
        // there catches the pointer.
        return IsPointerOverUIElement(GetEventSystemRaycastResults(RectTransform::WorldRectOf(object).Center()));
    };
    LaunchToLevel();
    const SceneObject& canvas = UiController::Instance()->Object();
    EXPECT_TRUE(covers(*canvas.Find("Settings")));
    EXPECT_FALSE(covers(*canvas.Find("StartButton"))) << "it is closed, and the loading screen has faded";
}

TEST_F(HudTest, ABurstOfCoinsLandsInOrderAndIsRemoved) {
    LaunchToLevel();
    std::string heard;
    MovingCoinsElement::FirstCoinReachedTarget.Subscribe(this, [&] { heard += 'F'; });
    MovingCoinsElement::CoinReachedTarget.Subscribe(this, [&] { heard += '.'; });
    MovingCoinsElement::LastCoinReachedTarget.Subscribe(this, [&] { heard += 'L'; });

    const Ref<MovingCoinsElement> burst = MovingCoinsManager::Instance()->PlayMovingCoinsAnimation({100, 100, 0});
    const Ref<SceneObject> firstCoin = burst->Object().Child(0);
    // A second play of the same burst must be ignored; its callback would leave its text in
    // `heard`.
    burst->Play({this, [&] { heard += "second play"; }});
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    const Vec3 counter = UiController::Instance()->GetMoneyIndicator()->MoneyIcon()->Position();
    EXPECT_LT(glm::distance(firstCoin->Position(), counter), 0.1f);
    ASSERT_TRUE(StepUntil([&] { return !burst; }));
    // One F, ten coins and one L: the first event comes before the first coin's own, and the last
    // one after the tenth.
    EXPECT_EQ(heard, "F..........L");
}

TEST_F(HudTest, CoinsThatBurstAtAnEdgeStayOnTheScreen) {
    LaunchToLevel();
    const Vec2 screen = Screen::Size();
    const float coin = 64 * Canvas::ScaleFactor();   // They set off from a reward that is in sight.
    constexpr int MostFrames = int(10 / FrameTime);  // A burst lands well within that.
    for (const Vec2& from :
         {Vec2{coin, screen.y / 2}, Vec2{screen.x - coin, coin}, Vec2{screen.x / 2, screen.y - coin}}) {
        const Ref<MovingCoinsElement> burst = MovingCoinsManager::Instance()->PlayMovingCoinsAnimation({from, 0});
        // The reference turns null when the burst is removed, which ends the loop; the frame limit
        // keeps a burst that never ends from hanging the test.
        for (int frame = 0; burst; ++frame) {
            ASSERT_LT(frame, MostFrames) << "the burst from " << from.x << ", " << from.y << " is never done with";
            for (int i = 0; i < burst->Object().ChildCount(); ++i) {
                const SceneObject& coin = burst->Object().Child(i);
                const Rect seen = RectTransform::WorldRectOf(coin);
                const bool onScreen = glm::all(glm::greaterThanEqual(seen.min, Vec2{0})) &&
                                      glm::all(glm::lessThanEqual(seen.max, screen));
                // Coins that are inactive are not drawn and may lie anywhere.
                ASSERT_TRUE(!coin.IsActive() || onScreen)
                    << "from " << from.x << ", " << from.y << " at " << Time::Now();
            }
            Step();
        }
    }
}

TEST_F(HudTest, AnInterruptedCrossfadeStillCallsBack) {
    LaunchToLevel();
    // Fades have to run while the game is paused, so they may not depend on scaled time.
    Time::SetScale(0);
    std::string heard;
    CrossfadeController::Instance()->FadeIn({this, [&] { heard += "covered "; }});
    Step(2);
    EXPECT_FALSE(CanPress("Settings"));
    // Only two frames after the fade in began, so its callback is owed although the screen was
    // never fully covered.
    CrossfadeController::Instance()->FadeOut({this, [&] { heard += "clear"; }});
    StepSeconds(1);
    EXPECT_EQ(heard, "covered clear");
    EXPECT_TRUE(CanPress("Settings"));
}

TEST_F(HudTest, TheInfoPopupReportsItsClosingOnlyWhenItCloses) {
    LaunchToLevel();
    for (const char* wayOut : {"OKAY", "Close"}) {
        std::string heard;
        // CloseInfoPopup is handed over as the button's action, so both ways out end in a close,
        // and the second callback must be silent until then.
        UiController::OpenInfoPopup("A GIFT", {}, "", true, &UiController::CloseInfoPopup,
                                    {this, [&] { heard += "opened"; }}, {this, [&] { heard += " closed"; }});
        StepSeconds(0.5);
        EXPECT_TRUE(Shows("A GIFT"));
        EXPECT_EQ(heard, "opened");
        Press(wayOut);
        EXPECT_EQ(heard, "opened closed");
        EXPECT_FALSE(World::Find<InfoPopupController>(Inactive::Include));
    }
    // No popup is open any more, and the call must cope with that.
    UiController::CloseInfoPopup();
}

TEST_F(HudTest, TheBonusPopupClosesOnceAfterShrinking) {
    LaunchToLevel();
    PlayerData::SetCompletedLevelCount(10);
    int closings = 0;
    BonusLevelPopupController::PopupClosed.Subscribe(this, [&] { ++closings; });
    UISystem::Mount<BonusLevelPopupController>();
    Press("Continue");
    EXPECT_TRUE(Shows("Level 10"));
    // Pressed again while the popup shrinks, which must not report a second closing; the single
    // report comes only after the animation.
    Press("Continue");
    EXPECT_EQ(closings, 0);
    StepSeconds(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(World::Find<BonusLevelPopupController>());
}

}  // namespace
}  // namespace game
