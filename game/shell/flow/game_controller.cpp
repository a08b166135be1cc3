/*
 * Brings the services up in a fixed order and then leads the player from level to level.
 * `OnCreate` asks for the online services, whose success starts the `Initialize` routine; that
 * waits for ads and configuration through flags set by their callbacks, raises `Initialized`, and
 * lets the hub load the first level when it is ready. After that, `GameEnded` leads, by way of a
 * charm popup if one is due, to a crossfade under which the old level is disposed and the next one
 * loaded.
 */
#include "game/shell/flow/game_controller.h"

#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/window/display.h"
#include "framework/inventory/inventory_module.h"
#include "framework/saved/saved.h"
#include "framework/ui/ui_system.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/login/login_bonus_controller.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/crossfade_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/level_end/level_pay.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/save_event.h"
#include "platform/analytics/analytics.h"
#include "platform/config/online_services.h"
#include "platform/config/remote_config.h"

namespace game {

namespace {

constexpr const char* LegacyInventory = "player";

void Save() {
    // The event comes first, so that what its listeners write, such as the scene controller's list
    // of played tutorials, is there when `Flush` runs.
    SaveEvent::Raise();
    InventoryModule::Write();
    Saved::Flush();
}

/// Returns whether there was any of the item.
bool MigrateItem(const std::string& itemId, void (*credit)(int)) {
    const Asset<ItemDefinition> item = ItemDatabaseModule::GetItem(itemId);
    const int quantity = InventoryModule::GetOwnedQuantity(LegacyInventory, *item);
    if (quantity <= 0) return false;
    // The whole quantity moves at once: 30 owned are removed and 30 credited, so a second call
    // finds none and returns false.
    InventoryModule::RemoveFromInventory(LegacyInventory, *item, quantity);
    credit(quantity);
    return true;
}

void UnequipGunIfNotOwned() {
    const std::vector<WeaponTypes> owned = PlayerData::CombinedUnlockedWeapons();
    // A weapon that is still unlocked stays equipped. Otherwise, and also when the list is empty,
    // the starting weapon replaces it.
    if (std::find(owned.begin(), owned.end(), PlayerData::EquippedWeaponType()) != owned.end()) return;
    PlayerData::SetEquippedWeaponType(GameConfig::StartingWeapon);
}

}  // namespace

void GameController::Describe(Type<GameController>& type) {
    type.Field("Rentex512", &GameController::Rentex512).Field("environment", &GameController::environment);
}

void GameController::DoAfterInitialized(Action action) {
    // `Initialized` is raised only once in start-up, so an action that subscribed afterwards would
    // wait in vain.
    if (_isInitialized) return action();
    Initialized.Once(this, [action] { action(); });
}

void GameController::OnCreate() {
    Input::SetMultiTouchEnabled(false);
    InitializePlatformServices();
}

void GameController::OnDestroy() {
    QorvidAds::Dispose();
}

void GameController::OnPause(bool paused) {
    if (paused) Save();
}

void GameController::OnFocus(bool focused) {
    if (!focused) Save();
}

void GameController::InitializePlatformServices() {
    const auto proceed = [this](const std::optional<std::string>& failure) {
        // After a failure start-up goes no further: `Initialize` does not run, and actions given
        // to `DoAfterInitialized` keep waiting.
        if (!failure) {
            StartRoutine(Initialize());
            return;
        }
        const std::string message = "The platform's online services failed to initialise: " + *failure;
        Log::Error("{}", message);
        Service<platform::ProductAnalytics>().ErrorEvent(platform::ProductAnalytics::Severity::Error, message);
    };
    Service<platform::OnlineServices>().Initialize(environment, {this, proceed});
}

Routine GameController::Initialize() {
    UISystem::Initialize(std::make_unique<MountByAddressUi>());
    Display& display = Display::Current();
    display.targetFrameRate = display.refreshRate;
    display.orientation = Orientation::Portrait;
    ItemDatabaseModule::Initialize();
    InventoryModule::TryInitialize(std::make_unique<InventorySavedSettingsJsonProvider>());

    // The answer is kept in a flag, so the wait below ends even if the callback has run before it
    // begins.
    QorvidAds::Initialize({this, [this] { _adsInitialized = true; }});
    co_await Until([this] { return _adsInitialized; });

    // Start-up does not wait for the fetch: until it is activated, every value is its default.
    const auto onChecked = [this](bool available) {
        // Set whatever the answer is, so that start-up goes on without remote configuration. When
        // it is available, the fetch begins only after the defaults have been set.
        _configChecked = true;
        if (available) GameConfig::SetDefaultRemoteConfigs([] { GameConfig::FetchDataAsync(); });
    };
    GameConfig::RemoteConfigInstance().CheckDependencies({this, onChecked});
    co_await Until([this] { return _configChecked; });

    AnalController::Initialize();
    if (PlayerData::FirstSession()) {
        AnalController::ReportFirstSession();
        // Cleared right after the report, so that later starts do not send it again.
        PlayerData::SetFirstSession(false);
    }
    // Set before the event is raised: a listener that calls `DoAfterInitialized` then has its
    // action run at once instead of subscribing to an event already under way.
    _isInitialized = true;
    Initialized.Raise(true);
    LoginBonusController::Initialize();

    const Ref<UiController> hub = UiController::Instance();
    hub->InitializeHud();
    hub->OpenLoadingScreen();
    hub->DoAfterInitialized({this, &GameController::LoadFirstLevel});

    MergeAreaController::MergeTutorialStarted.Subscribe(this, [] { QorvidAds::ToggleBannerVisibility(false); });
    MergeAreaController::MergeTutorialEnded.Subscribe(this, [] { QorvidAds::ToggleBannerVisibility(true); });
}

void GameController::LoadFirstLevel() {
    // Only in a damaged save do the two differ. The first level's screen has no grid for the later features to use.
    if (!PlayerData::FirstLevelPlayed() && PlayerData::CompletedLevelCount() > 0) PlayerData::SetFirstLevelPlayed(true);
    // What the end panel left unpaid when the game was last quit or stopped there.
    LevelPay::Pay();
    LoadGame(true);
    // `LoadGame` has only started a routine that waits for the next frame, so the old money and
    // tickets are credited before the level exists.
    RemoveInventoryModule();
    QorvidAds::ToggleBannerVisibility(true);
}

void GameController::LoadGame(bool initialLoad) {
    // The weapon check goes along with the closing of the loading screen, and only on the first
    // load.
    const Action closing = initialLoad ? Action{&UnequipGunIfNotOwned} : Action{};
    const Action closeLoadingScreen{this, [closing] { UiController::CloseLoadingScreen(closing); }};
    const Action uncover = [] { CrossfadeController::Instance()->FadeOut(); };
    // Whichever cover is up gets removed when the level is ready: the loading screen if it is
    // active, as after start-up, or else the crossfade that `ReturnFromLevel` faded in.
    SceneController::Instance()->Initialize(UiController::IsLoadingScreenActive() ? closeLoadingScreen : uncover);
    // Subscribed afresh with each load, since `Once` is used up by the end of one level.
    SceneController::GameEnded.Once(this, &GameController::OnGameEnded);
}

void GameController::OnGameEnded() {
    int charmId = 0;
    // With no offer due, the game-over panel stays up until the crossfade has covered it. With
    // one, the panel and the HUD make way for the popup, which goes on to the same function when
    // it is done.
    if (!CharmController::Instance()->IsCharmOfferTime(charmId)) return ReturnFromLevel();
    UiController::CloseGameOverPanel();
    UiController::Instance()->ToggleHud(false);
    UiController::OpenNewCharmPopup(charmId, {this, &GameController::ReturnFromLevel});
}

void GameController::ReturnFromLevel() {
    // Runs when the fade-in has completed, so the player does not see the change. `Dispose` has to
    // precede `LoadGame`, because it resets the current entry, which `LoadGame` sets for the new
    // level.
    const auto changeLevel = [this] {
        UiController::CloseGameOverPanel();
        UiController::Instance()->ToggleHud(true);
        SceneController::Instance()->Dispose();
        QorvidAds::ShowInterstitial();
        LoadGame(false);
    };
    CrossfadeController::Instance()->FadeIn({this, changeLevel});
}

void GameController::RemoveInventoryModule() {
    if (!InventoryModule::IsInventoryValid(LegacyInventory)) return;
    // Both results are stored first because both calls must run. Joining the calls themselves with
    // `||` would skip the tickets whenever there was money.
    const bool hadMoney = MigrateItem("it-money", &PlayerData::AddMoney);
    const bool hadTickets = MigrateItem("it-skipAds", &PlayerData::AddSkipAds);
    // In the same frame as the credit, and so in the same transaction: it cannot be credited twice.
    if (hadMoney || hadTickets) InventoryModule::Write();
}

}  // namespace game
