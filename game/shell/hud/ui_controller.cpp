#include "game/shell/hud/ui_controller.h"

#include "engine/input/input.h"
#include "framework/services/coroutine_controller.h"
#include "game/combat/cards/cards_button_controller.h"
#include "game/merge/preview/weapon_stats_indicator_element.h"
#include "game/merge/purchase/buy_merge_item_button_controller.h"
#include "game/merge/upgrades/upgrade_controller.h"
#include "game/merge/upgrades/upgrade_element_controller.h"
#include "game/monetisation/packs/no_ads_buy_element.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/years/year_bar_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/hud_buttons.h"
#include "game/shell/hud/indicators.h"
#include "game/shell/hud/loading_screen_controller.h"
#include "game/shell/hud/screen_mounting.h"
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
    type.Field("inLevelOfferButtonParent", &UiController::inLevelOfferButtonParent);
    type.Field("loadingScreen", &UiController::loadingScreen);
    type.Field("upgrades", &UiController::upgrades);
    type.Field("noAdsBuyElement", &UiController::noAdsBuyElement);
    type.Field("swipeToPlayHintElement", &UiController::swipeToPlayHintElement);
    type.Field("yearBar", &UiController::yearBar);
    type.Field("weaponStatsIndicatorElement", &UiController::weaponStatsIndicatorElement);
}

void UiController::OnCreate() {
    for (const auto& upgrade : upgrades) upgrade->Initialize();
    if (swipeToPlayHintElement) swipeToPlayHintElement->Initialize();

    SceneController::LevelInitialized.Subscribe(this, &UiController::OnLevelInitialized);
    LevelBehaviour::Started.Subscribe(this, &UiController::OnRunnerStarted);
    SceneController::LevelCompleted.Subscribe(this, [this] { ToggleYearBar(false); });
}

void UiController::OnFrame() {
    if (Input::KeyDown(Key::U)) ToggleHud(!_uiEnabled);
}

void UiController::InitializeHud() {
    Present<CardsButtonController>({.keepAs = &UiController::_cardsButton, .open = false});
    Present<MoneyIndicatorController>({.keepAs = &UiController::moneyIndicator});
    Present<LevelIndicatorController>({.keepAs = &UiController::levelIndicator});
    Present<SettingsButtonController>({.keepAs = &UiController::settingsButton});
    MountSideButtons();
    Present<StartButtonController>({.keepAs = &UiController::_startButton, .open = false});
    Present<BuyMergeItemButtonController>({.keepAs = &UiController::_buyMergeItemButton, .open = false});
    UISystem::Mount<SkipAdsIndicatorController>({this, [this](SkipAdsIndicatorController& indicator) {
                                                     _skipAdsIndicator = indicator;
                                                     ToggleSkipAdsIndicator(true);
                                                 }});

    if (yearBar) yearBar->Initialize();
    ToggleYearBar(true);

    CoroutineController::DoAfterFrame({this, [this] {
                                           _isInitialized = true;
                                           Initialized.Raise(true);
                                       }});
    _uiEnabled = true;
}

void UiController::DoAfterInitialized(Action action) {
    if (_isInitialized) return action();
    Initialized.Once(this, [action] { action(); });
}

void UiController::OnLevelInitialized() {
    ToggleYearBar(false);
    // The tab bar has a way to the cards of its own.
    if (PlayerData::CompletedLevelCount() >= PlayerData::TabsActivationLevel()) Dismiss(&UiController::_cardsButton);
    Toggle(_cardsButton, true);
    // The very first level starts with a swipe.
    const bool hasMergePhase = PlayerData::FirstLevelPlayed();
    if (!hasMergePhase) Toggle(swipeToPlayHintElement, true);
    ToggleUpgradeButtons(hasMergePhase);
    ToggleStartButton(hasMergePhase);
    ToggleBuyMergeItemButton(hasMergePhase);
}

void UiController::OnRunnerStarted() {
    ToggleYearBar(true);
    Toggle(_cardsButton, false);
    ToggleUpgradeButtons(false);
    ToggleStartButton(false);
    ToggleBuyMergeItemButton(false);
    Toggle(swipeToPlayHintElement, false);
    ToggleSideButtons(false);
}

void UiController::ToggleHud(bool toggle) {
    _uiEnabled = toggle;
    Toggle(moneyIndicator, toggle);
    ToggleSkipAdsIndicator(toggle);
    ToggleLevelIndicator(toggle);
    ToggleYearBar(toggle);
    ToggleUpgradeButtons(toggle);
    ToggleSettingsButton(toggle);
    ToggleSideButtons(toggle);
    ToggleStartButton(toggle);
    ToggleBuyMergeItemButton(toggle);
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
    Toggle(_skipAdsIndicator, toggle && PlayerData::CompletedLevelCount() >= GameConfig::NavTabActivationLevel());
}

void UiController::ToggleStartButton(bool toggle) {
    Toggle(_startButton, toggle);
}

void UiController::ToggleYearBar(bool toggle) {
    if (toggle && PlayerData::CompletedLevelCount() < GameConfig::GunExpBarActivationLevel()) return;
    Toggle(yearBar, toggle);
}

void UiController::ToggleBuyMergeItemButton(bool toggle) {
    Toggle(_buyMergeItemButton, toggle);
}

void UiController::ToggleUpgradeButtons(bool toggle) {
    for (const auto& upgrade : upgrades) Toggle(upgrade, toggle && UpgradeController::IsOnSale());
}

void UiController::BringIndicatorsToFront() {
    if (moneyIndicator) moneyIndicator->Object().SetAsLastSibling();
    if (_skipAdsIndicator) _skipAdsIndicator->Object().SetAsLastSibling();
}

}  // namespace game
