/*
 * Turns tab clicks and events from the rest of the game into the state of the bar: the current
 * tab, whether the bar shows, and which tabs carry a dot. A click closes the screen of the current
 * tab, opens that of the new one and then repaints the tabs. Screens that close by themselves
 * report it by event, which is handled as a click on `Game`. `_currentTab` tells the two kinds of
 * closing apart, so the order in which it changes matters.
 */
#include "game/shell/tabs/tabs_view_element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/ui/ui_system.h"
#include "game/combat/cards/ability_card_collection_popup_view_controller.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/panel/inventory_panel_controller.h"
#include "game/meta/progress/daily_reward_element.h"
#include "game/meta/quests/screens/daily_quest_popup_controller.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/shop/panel/shop_panel_controller.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/unlocks/new_charm_popup_controller.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"

namespace game {

namespace {

using enum TabsViewTabType;

// In seconds, both between two tests of the daily reward and between two looks at the banner.
constexpr float PollInterval = 1;
constexpr int UsualSortingOrder = 1;
constexpr int LoweredSortingOrder = -1;

}  // namespace

void TabsViewElement::Describe(Type<TabsViewElement>& type) {
    type.Required("container", &TabsViewElement::container)
        .Field("initialTabType", &TabsViewElement::initialTabType)
        .Field("canvas", &TabsViewElement::canvas, ".")
        .Field("rectTransform", &TabsViewElement::rectTransform, ".")
        .Required("tabs", &TabsViewElement::tabs);
}

float TabsViewElement::CoveredHeight() const {
    // The anchored y is the banner height that `FollowBanner` sets: a banner of 100 under a bar of
    // 150 covers 250.
    return container->IsActiveSelf() ? rectTransform->AnchoredPosition().y + rectTransform->Height() : 0;
}

void TabsViewElement::OnEnable() {
    Initialize();
    // Marks and paints the first tab only; no screen is opened for it.
    ToggleTab(initialTabType);
}

// Subscribing and unsubscribing both walk this one list, so an event added here is also released.
void TabsViewElement::ForEachEvent(auto visit) const {
    using Bar = TabsViewElement;
    visit(SceneController::LevelInitialized, &Bar::OnLevelInitialized);
    visit(LevelBehaviour::Started, &Bar::OnRunnerStarted);
    visit(MergeAreaController::MergeTutorialStarted, &Bar::OnMergeTutorialStarted);
    // This event belongs to an instance, unlike the static ones around it, so it is visited only
    // while the controller exists.
    if (const auto charms = CharmController::Instance()) visit(charms->CharmOfferTime, &Bar::OnCharmOfferTime);
    visit(NewCharmPopupController::NewCharmPopupCharmUnlocked, &Bar::OnNewCharmUnlocked);
    visit(NewWeaponPopupController::NewWeaponPopupWeaponUnlocked, &Bar::OnNewWeaponUnlocked);
    visit(WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged, &Bar::OnWeaponInventoryPanelActiveChanged);
    visit(InventoryPanelController::InventoryPanelActiveChanged, &Bar::OnInventoryPanelActiveChanged);
    visit(AbilityCardCollectionPopupView::AbilityCardCollectionPopupActiveChanged,
          &Bar::OnAbilityCardCollectionPopupActiveChanged);
    visit(DailyQuestPopupView::Toggled, &Bar::OnDailyQuestPopupToggled);
    visit(ShopPanelController::CloseButtonClicked, &Bar::ReturnToHome);
    visit(InventoryPanelController::CloseButtonClicked, &Bar::ReturnToHome);
    visit(WeaponInventoryPanelController::CloseButtonClicked, &Bar::ReturnToHome);
    for (const auto& tab : tabs) {
        if (tab) visit(tab->TabClicked, &Bar::OnTabClicked);
    }
}

void TabsViewElement::Initialize() {
    ForEachEvent([this](auto& event, auto handler) { event.Subscribe(this, handler); });
    _dailyTimer = StartRoutine(WatchDailyReward());
    StartRoutine(FollowBanner());
}

void TabsViewElement::Dispose() {
    ForEachEvent([this](auto& event, auto) { event.Unsubscribe(this); });
    _dailyTimer.Stop();
}

void TabsViewElement::OnTabClicked(TabsViewTabType tabType) {
    if (tabType == _currentTab) return;
    if (tabType != None) CloseCurrentUI();
    switch (tabType) {
        case Skins: UiController::OpenInventoryPanel(); break;
        case Armory: UiController::OpenWeaponInventoryPopup(); break;
        case Cards: OpenCardsPopup(); break;
        case Shop: UiController::OpenShopPanel(); break;
        // `Game` ends here: with the previous screen closed there is nothing more to open.
        default: break;
    }
    // Comes after the opening, so `_currentTab` is still `None` while the new screen opens, and a
    // report from a screen in that time cannot send the player home.
    ToggleTab(tabType);
}

void TabsViewElement::ToggleTab(TabsViewTabType tabType) {
    _currentTab = tabType;
    for (const auto& tab : tabs) {
        if (tab->TabType == tabType) {
            tab->SetSelected();
        } else {
            tab->SetNeutral();
        }
    }
}

void TabsViewElement::CloseCurrentUI() {
    // The tab is left first, so that whatever its panel reports while it closes is ignored.
    switch (std::exchange(_currentTab, None)) {
        case Skins: UiController::CloseInventoryPanel(); break;
        case Armory: UiController::CloseWeaponInventoryPopup(); break;
        case Shop: UiController::CloseShopPanel(); break;
        case Cards: CloseCardsPopup(); break;
        default: break;
    }
}

void TabsViewElement::OpenCardsPopup() {
    // The popup arrives through a callback and is kept, because unmounting it later needs the
    // instance.
    const auto keep = [this](AbilityCardCollectionPopupViewController& popup) { _cardsPopup = popup; };
    AbilityCardCollectionPopupViewController::Show({this, keep});
}

void TabsViewElement::CloseCardsPopup() {
    UISystem::Unmount(_cardsPopup);
}

void TabsViewElement::ToggleContainer(bool toggle) {
    // During the merge tutorial the bar stays hidden even when a level is initialized and the
    // player has enough levels; the tabs keep their state.
    if (_tutorialInProgress) return container->SetActive(false);
    // Repaints these three as neutral or inactive without changing `_currentTab`. `Tab` throws if
    // the bar lacks one of them.
    for (const TabsViewTabType tabType : {Armory, Skins, Shop}) Tab(tabType).ToggleInteractable(toggle);
    container->SetActive(toggle);
}

void TabsViewElement::OnLevelInitialized() {
    // With a threshold of 3, a player with 2 completed levels gets no bar and one with 3 does.
    ToggleContainer(PlayerData::CompletedLevelCount() >= PlayerData::TabsActivationLevel());
}

void TabsViewElement::OnRunnerStarted() {
    // Cleared first, or `ToggleContainer` would return early and hide the bar without disabling
    // its tabs.
    _tutorialInProgress = false;
    ToggleContainer(false);
}

void TabsViewElement::OnMergeTutorialStarted() {
    _tutorialInProgress = true;
    ToggleContainer(false);
}

void TabsViewElement::OnWeaponInventoryPanelActiveChanged(bool active) {
    if (active) {
        ArmoryTab().ToggleNotificationIcon(false);
    } else if (_currentTab == Armory) {
        // Reached only when the panel was not closed by the bar. On a switch from `Armory` to
        // `Shop`, `_currentTab` is already `None` when the armory reports, so the shop still
        // opens.
        ReturnToHome();
    }
}

void TabsViewElement::OnInventoryPanelActiveChanged(bool active) {
    if (active) SkinsTab().ToggleNotificationIcon(false);
}

void TabsViewElement::OnAbilityCardCollectionPopupActiveChanged(bool active) {
    if (!active && _currentTab == Cards) ReturnToHome();
}

void TabsViewElement::OnDailyQuestPopupToggled(bool shown) {
    canvas->SetSortingOrder(shown ? LoweredSortingOrder : UsualSortingOrder);
}

Routine TabsViewElement::WatchDailyReward() {
    while (true) {
        // The wait comes first, so the dot is first set one interval after the start.
        co_await Seconds(PollInterval);
        ShopTab().ToggleNotificationIcon(CanClaimDailyReward());
    }
}

Routine TabsViewElement::FollowBanner() {
    while (true) {
        // Placed before the first wait, so the bar starts at the right height; a banner that comes
        // or goes later moves it at the next poll.
        rectTransform->SetAnchoredPosition({0, QorvidAds::IsBannerVisible() ? QorvidAds::GetBannerHeight() : 0});
        co_await Seconds(PollInterval);
    }
}

bool TabsViewElement::CanClaimDailyReward() {
    return DailyRewardElement::CanClaim();
}

TabElement& TabsViewElement::Tab(TabsViewTabType tabType) const {
    for (const auto& tab : tabs) {
        if (tab->TabType == tabType) return *tab;
    }
    // Callers use the reference unchecked, so a missing tab must throw here. If two tabs share a
    // type, the first one is returned.
    throw std::logic_error(fmt::format("the bar has no tab {}", EnumName(tabType)));
}

}  // namespace game
