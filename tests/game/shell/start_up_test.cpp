/*
 * Runs the game from launch to its first level and checks what may delay or stop it on the way. A
 * test prepares the world first, by providing a service, writing saved data or changing the
 * display, and launches afterwards, so that start-up meets that state. ReachesALevel then steps
 * the world and reports whether a level appeared; a false result is how a test sees that start-up
 * is being held. Restart gives a second start within one test and shows what outlasts the first.
 */
#include "engine/window/display.h"
#include "framework/inventory/inventory_data_provider.h"
#include "framework/saved/saved.h"
#include "game/shell/flow/game_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"
#include "platform/completions.h"
#include "platform/config/file_remote_config.h"
#include "platform/config/online_services.h"
#include "tests/support/fake_ad_sdk.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct OfflineServices : platform::OnlineServices, Entity {
    void Initialize(const std::string&, Callback<std::optional<std::string>> done) override {
        // The string in the optional is the reason for the failure, and it comes back at the end
        // of the analytics line that the failure test matches.
        platform::PostResult(this, std::move(done), "no network");
    }
};

/// The test answers the dependency check.
struct HesitantConfig : platform::FileRemoteConfig {
    HesitantConfig() : FileRemoteConfig("") {}
    // Keeps the callback instead of calling it, so start-up hangs here until the test calls answer
    // itself.
    void CheckDependencies(Callback<bool> done) override { answer = std::move(done); }
    // The completion is dropped, so a start-up that waited for the fetch would never reach a
    // level.
    void Fetch(Action) override { ++fetches; }

    Callback<bool> answer;
    int fetches = 0;
};

class StartUpTest : public ShellTest {
protected:
    bool ReachesALevel() {
        return StepUntil([] { return bool(SceneController::LevelRoot()); }, 3);
    }
};

TEST_F(StartUpTest, GoesFromTheTitleToTheFirstLevelWithItsHud) {
    Launch();
    // The level already exists while the title still covers it, which is why "FIRE" shows and
    // "Settings" can't be pressed yet.
    ASSERT_TRUE(ReachesALevel());
    EXPECT_TRUE(Shows("FIRE"));
    EXPECT_FALSE(CanPress("Settings"));

    ASSERT_TRUE(StepUntil([] { return !UiController::IsLoadingScreenActive(); }, 3));
    EXPECT_FALSE(Shows("FIRE"));
    EXPECT_TRUE(Shows("Tutorial"));
    EXPECT_TRUE(Shows("SWIPE TO PLAY"));
    EXPECT_TRUE(CanPress("Settings"));
    EXPECT_FALSE(CanPress("Start"));
    EXPECT_THAT(TakeAnalytics(DataFolder()), Contains("events first_session"));

    // The second start finds what the first one saved, so it must not count as a first session
    // again.
    Restart();
    LaunchToLevel();
    EXPECT_THAT(TakeAnalytics(DataFolder()), Not(Contains("events first_session")));
}

TEST_F(StartUpTest, TheTitleStaysUntilTheDisplayIsReadyForPlay) {
    Display::Current().readyForPlay = false;
    Launch();
    ASSERT_TRUE(ReachesALevel());
    EXPECT_FALSE(StepUntil([] { return !UiController::IsLoadingScreenActive(); }, 3));
    EXPECT_TRUE(Shows("FIRE"));

    Display::Current().readyForPlay = true;
    EXPECT_TRUE(StepUntil([] { return !UiController::IsLoadingScreenActive(); }, 3));
    EXPECT_TRUE(CanPress("Settings"));
}

TEST_F(StartUpTest, StopsWithOneErrorWhenTheOnlineServicesFail) {
    Provide<platform::OnlineServices>(std::make_unique<OfflineServices>());
    Launch();
    EXPECT_FALSE(ReachesALevel());
    EXPECT_FALSE(GameController::Instance()->IsInitialized());
    EXPECT_FALSE(UiController::IsLoadingScreenActive());
    // ElementsAre with one matcher allows exactly one entry, so a repeated error or any other
    // event fails the test too.
    EXPECT_THAT(TakeAnalytics(DataFolder()), ElementsAre(HasSubstr("failed to initialise: no network")));
}

TEST_F(StartUpTest, WaitsForTheAdSdk) {
    platform::FakeAdSdk& ads = platform::FakeAdSdk::Install();
    Launch();
    EXPECT_FALSE(ReachesALevel());
    ads.Initialized.Raise(true);
    EXPECT_TRUE(ReachesALevel());
}

TEST_F(StartUpTest, WaitsForTheDependencyCheckButNotForTheFetch) {
    // Either answer lets start-up go on, but a fetch follows only when the dependencies are
    // available.
    for (const bool available : {false, true}) {
        Restart();
        HesitantConfig& config = Provide<platform::RemoteConfig>(std::make_unique<HesitantConfig>());
        Launch();
        EXPECT_FALSE(ReachesALevel());
        config.answer(available);
        EXPECT_TRUE(ReachesALevel());
        StepSeconds(0.2);
        EXPECT_EQ(config.fetches, available ? 1 : 0);
    }
}

TEST_F(StartUpTest, CreditsALegacyInventoryOnceAlsoWhenTheGameIsNeverPaused) {
    Saved::Write(InventorySavedSettingsJsonProvider::Key, std::string{R"({"inventories":[{"id":"player","records":[
        {"id":"it-money","quantity":120},{"id":"it-skipAds","quantity":3}]}]})"});
    // The second pass would show 240 if the old inventory were credited again at the next start.
    for (int start = 0; start < 2; ++start) {
        LaunchToLevel();
        EXPECT_EQ(PlayerData::PlayerMoney(), 120);
        EXPECT_EQ(PlayerData::SkipAdsCount(), 3);
        EXPECT_TRUE(Shows("120"));
        Restart();
    }
}

TEST_F(StartUpTest, ReplacesAnEquippedGunThatIsNotOwned) {
    // Equipped without ever being unlocked, so start-up has to fall back to the starting weapon.
    PlayerData::SetEquippedWeaponType(WeaponTypes::MINIGUN);
    LaunchToLevel();
    EXPECT_EQ(PlayerData::EquippedWeaponType(), GameConfig::StartingWeapon);
}

}  // namespace
}  // namespace game
