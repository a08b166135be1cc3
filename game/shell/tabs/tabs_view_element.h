#pragma once

#include <vector>

#include "framework/services/singleton.h"
#include "game/shell/tabs/tab_element.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class AbilityCardCollectionPopupViewController;

/// The bar of tabs that switches between the merge area and the screens around it. It shows between runs once the
/// player has completed enough levels, and is driven only by the events that it listens to.
class TabsViewElement : public Singleton<TabsViewElement> {
public:
    static void Describe(Type<TabsViewElement>& type);

    TabsViewTabType CurrentTab() const { return _currentTab; }
    /// From the bottom of the screen to the top of the bar, in canvas units; 0 while it is hidden.
    float CoveredHeight() const;

private:
    void OnEnable() override;
    void OnDisable() override { Dispose(); }
    void Initialize();
    void Dispose();
    /// Calls `visit` with each event that the bar listens to, and its handler.
    void ForEachEvent(auto visit) const;

    void OnTabClicked(TabsViewTabType tabType);
    void ReturnToHome() { OnTabClicked(TabsViewTabType::Game); }
    void ToggleTab(TabsViewTabType tabType);
    void CloseCurrentUI();
    void OpenCardsPopup();
    void CloseCardsPopup();
    void ToggleContainer(bool toggle);

    void OnLevelInitialized();
    void OnRunnerStarted();
    void OnMergeTutorialStarted();
    void OnCharmOfferTime() { SkinsTab().ToggleNotificationIcon(true); }
    void OnNewCharmUnlocked() { SkinsTab().ToggleNotificationIcon(true); }
    void OnNewWeaponUnlocked() { ArmoryTab().ToggleNotificationIcon(true); }
    void OnWeaponInventoryPanelActiveChanged(bool active);
    void OnInventoryPanelActiveChanged(bool active);
    void OnAbilityCardCollectionPopupActiveChanged(bool active);
    void OnDailyQuestPopupToggled(bool shown);

    Routine WatchDailyReward();
    Routine FollowBanner();
    static bool CanClaimDailyReward();

    TabElement& Tab(TabsViewTabType tabType) const;
    TabElement& ArmoryTab() const { return Tab(TabsViewTabType::Armory); }
    TabElement& SkinsTab() const { return Tab(TabsViewTabType::Skins); }
    TabElement& ShopTab() const { return Tab(TabsViewTabType::Shop); }

    Ref<SceneObject> container;
    TabsViewTabType initialTabType = TabsViewTabType::Game;
    Ref<Canvas> canvas;
    Ref<RectTransform> rectTransform;
    std::vector<Ref<TabElement>> tabs;

    TabsViewTabType _currentTab = TabsViewTabType::None;
    bool _tutorialInProgress = false;  ///< From the start of the merge tutorial to that of the run.
    RoutineHandle _dailyTimer;
    Ref<AbilityCardCollectionPopupViewController> _cardsPopup;
};

}  // namespace game
