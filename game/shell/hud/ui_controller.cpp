/*
 * Runs the HUD as a whole: it mounts the separate elements, keeps references to them and opens or
 * closes them in groups as the game moves on. InitializeHud mounts everything and announces
 * readiness after the frame; from then on level events switch between the merge phase, with its
 * buttons, and the run, with the year bar. The toggles accept elements that are not there, and
 * several add a condition of their own, such as the number of completed levels.
 */
#include "game/shell/hud/ui_controller.h"

#include "engine/input/input.h"
#include "framework/services/coroutine_controller.h"
#include "game/combat/cards/cards_button_controller.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/merge/preview/weapon_stats_indicator_element.h"
#include "game/merge/purchase/buy_merge_item_button_controller.h"
#include "game/merge/upgrades/upgrade_controller.h"
#include "game/merge/upgrades/upgrade_element_controller.h"
#include "game/meta/leaderboard/leaderboard_screen.h"
#include "game/meta/quests/mission_controller.h"
#include "game/meta/quests/screens/daily_quests_button_controller.h"
#include "game/monetisation/packs/no_ads_buy_element.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/years/year_bar_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/hud_buttons.h"
#include "game/shell/hud/indicators.h"
#include "game/shell/hud/loading_screen_controller.h"
#include "game/shell/hud/screens/mounting.h"
#include "game/shell/hud/swipe_to_play_hint_element.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

/// Opens or closes an element, if it is there.
template <class TElement>
void Toggle(const Ref<TElement>& element, bool open) {
    if (!element) return;
    if (open) {
        element->Open();
    } else {
        element->Close();
    }
}

}  // namespace

void UiController::Describe(Type<UiController>& type) {
    type.Field("inLevelOfferButtonParent", &UiController::inLevelOfferButtonParent)
        .Field("loadingScreen", &UiController::loadingScreen)
        .Field("upgrades", &UiController::upgrades)
        .Field("noAdsBuyElement", &UiController::noAdsBuyElement)
        .Field("swipeToPlayHintElement", &UiController::swipeToPlayHintElement)
        .Field("yearBar", &UiController::yearBar)
        .Field("weaponStatsIndicatorElement", &UiController::weaponStatsIndicatorElement);
}

void UiController::OnCreate() {
    // Entries are used here without a test, so the list must not hold an empty reference.
    for (const auto& upgrade : upgrades) upgrade->Initialize();
    if (swipeToPlayHintElement) swipeToPlayHintElement->Initialize();

    SceneController::LevelInitialized.Subscribe(this, &UiController::OnLevelInitialized);
    LevelBehaviour::Started.Subscribe(this, &UiController::OnRunnerStarted);
    SceneController::LevelCompleted.Subscribe(this, [this] { ToggleYearBar(false); });
    // The armory's page is see-through.
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Subscribe(
        this, [this](bool open) { ToggleSideButtons(!open && _uiEnabled); });
}

void UiController::OnFrame() {
    if (Input::KeyDown(Key::U)) ToggleHud(!_uiEnabled);
}

void UiController::InitializeHud() {
    MountHud();
    if (yearBar) yearBar->Initialize();
    // Has no effect until enough levels are completed, since ToggleYearBar ignores requests to
    // show the bar before then.
    ToggleYearBar(true);
    const auto announce = [this] {
        // Set before the event is raised, so a listener that calls DoAfterInitialized again runs
        // its action at once instead of waiting for an event already under way.
        _isInitialized = true;
        Initialized.Raise(true);
    };
    CoroutineController::DoAfterFrame({this, announce});
    _uiEnabled = true;
}

void UiController::MountHud() {
    const auto keepQuests = [this](DailyQuestsButtonController& button) {
        dailyQuestButton = button;
        button.TryOpen();
    };
    const auto keepTickets = [this](SkipAdsIndicatorController& indicator) {
        // Stored first, because the toggle on the next line works through this reference. Going
        // through the toggle rather than Open applies the completed-level condition from the
        // start.
        _skipAdsIndicator = indicator;
        ToggleSkipAdsIndicator(true);
    };
    // The cards, start and buy buttons are mounted unopened. They belong to the merge phase, and
    // ToggleMergeButtons opens them once a level has been initialized.
    Present<CardsButtonController>({.keepAs = &UiController::_cardsButton, .open = false});
    Present<MoneyIndicatorController>({.keepAs = &UiController::moneyIndicator});
    Present<LevelIndicatorController>({.keepAs = &UiController::levelIndicator});
    Present<SettingsButtonController>({.keepAs = &UiController::settingsButton});
    UISystem::Mount<DailyQuestsButtonController>({this, keepQuests});
    Present<LeaderboardButtonController>(
        {.keepAs = &UiController::_leaderboardButton, .open = MissionController::AreQuestsShown()});
    Present<StartButtonController>({.keepAs = &UiController::_startButton, .open = false});
    Present<BuyMergeItemButtonController>({.keepAs = &UiController::_buyMergeItemButton, .open = false});
    UISystem::Mount<SkipAdsIndicatorController>({this, keepTickets});
}

void UiController::DoAfterInitialized(Action action) {
    // Late callers are served immediately; earlier ones wait for the event and are called a single
    // time.
    if (_isInitialized) return action();
    // The event carries a bool, which the action does not take, so the lambda drops it.
    Initialized.Once(this, [action] { action(); });
}

void UiController::OnLevelInitialized() {
    ToggleYearBar(false);
    // The tab bar has a way to the cards of its own.
    if (PlayerData::CompletedLevelCount() >= PlayerData::TabsActivationLevel()) Dismiss(&UiController::_cardsButton);
    // The very first level starts with a swipe.
    const bool hasMergePhase = PlayerData::FirstLevelPlayed();
    if (!hasMergePhase) Toggle(swipeToPlayHintElement, true);
    // On the very first level this passes false, which closes the start button along with the
    // others and leaves the swipe hint in their place.
    ToggleMergeButtons(hasMergePhase);
}

// The run takes over the screen: the year bar is requested and everything for the merge phase is
// closed, as are the hint, which may not have been open, and the side buttons.
void UiController::OnRunnerStarted() {
    ToggleYearBar(true);
    ToggleMergeButtons(false);
    Toggle(swipeToPlayHintElement, false);
    ToggleSideButtons(false);
}

void UiController::ToggleHud(bool toggle) {
    // The armory's handler reads this flag, so closing the armory does not bring side buttons back
    // into a hidden HUD.
    _uiEnabled = toggle;
    Toggle(moneyIndicator, toggle);
    ToggleSkipAdsIndicator(toggle);
    ToggleLevelIndicator(toggle);
    ToggleYearBar(toggle);
    ToggleSettingsButton(toggle);
    ToggleSideButtons(toggle);
    ToggleMergeButtons(toggle);
    // These last two are switched by activating their objects, not through Open and Close.
    if (noAdsBuyElement) noAdsBuyElement->Object().SetActive(toggle);
    if (inLevelOfferButtonParent) inLevelOfferButtonParent->SetActive(toggle);
}

void UiController::ToggleLevelIndicator(bool toggle) {
    Toggle(levelIndicator, toggle);
}

void UiController::ToggleSettingsButton(bool toggle) {
    Toggle(settingsButton, toggle);
}

void UiController::ToggleSkipAdsIndicator(bool toggle) {
    // A request to show that comes too early turns into a Close. If the activation level were 3, a
    // player with 2 completed levels would get Close and one with 3 would get Open.
    Toggle(_skipAdsIndicator, toggle && PlayerData::CompletedLevelCount() >= GameConfig::NavTabActivationLevel());
}

void UiController::ToggleStartButton(bool toggle) {
    Toggle(_startButton, toggle);
}

void UiController::ToggleYearBar(bool toggle) {
    // Unlike the ticket indicator, a request to show the bar too early is dropped and leaves it as
    // it is. Requests to hide it pass at any level.
    if (toggle && PlayerData::CompletedLevelCount() < GameConfig::GunExpBarActivationLevel()) return;
    Toggle(yearBar, toggle);
}

void UiController::ToggleUpgradeButtons(bool toggle) {
    // While upgrades are not on sale, even a request to show them closes each one.
    for (const auto& upgrade : upgrades) Toggle(upgrade, toggle && UpgradeController::IsOnSale());
}

void UiController::ToggleMergeButtons(bool toggle) {
    ToggleUpgradeButtons(toggle);
    ToggleStartButton(toggle);
    Toggle(_buyMergeItemButton, toggle);
    Toggle(_cardsButton, toggle);
}

void UiController::ToggleSideButtons(bool toggle) {
    // Written out instead of using Toggle, because this button opens through TryOpen.
    if (dailyQuestButton) toggle ? dailyQuestButton->TryOpen() : dailyQuestButton->Close();
    Toggle(_leaderboardButton, toggle && MissionController::AreQuestsShown());
}

void UiController::BringIndicatorsToFront() {
    if (moneyIndicator) moneyIndicator->Object().SetAsLastSibling();
    // Moved second, so the tickets end up as the last sibling, after the money, when both share a
    // parent.
    if (_skipAdsIndicator) _skipAdsIndicator->Object().SetAsLastSibling();
}

}  // namespace game
