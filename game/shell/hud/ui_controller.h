#pragma once

#include <functional>
#include <vector>

#include "framework/services/singleton.h"
#include "game/combat/gun/weapon_types.h"
#include "game/monetisation/offers/offer_type.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class AbilitySelectionViewController;
class AbilityUnlockPopupViewController;
class BuyMergeItemButtonController;
class CardsButtonController;
class DailyQuestsButtonController;
class GameOverPanelController;
class InfoPopupController;
class InventoryPanelController;
class LeaderboardButtonController;
class LevelIndicatorController;
class LoadingScreenController;
class MoneyIndicatorController;
class NewPartPopupController;
class NoAdsBuyElement;
class SettingsButtonController;
class ShopPanelController;
class SkipAdsIndicatorController;
class StartButtonController;
class SwipeToPlayHintElement;
class UpgradeElementController;
class WeaponInventoryPanelController;
class WeaponStatsIndicatorElement;
class YearBarController;

/// The hub: it owns the HUD, shows the parts of it that suit each phase of a level, and opens the game's screens.
/// Inside a screen's controller the plain name means that controller's base, so write `game::UiController` there.
class UiController : public Singleton<UiController> {
public:
    static inline StaticEvent<bool> Initialized;

    static void Describe(Type<UiController>& type);

    // The HUD. Its mounted elements arrive a frame after `InitializeHud`, and are skipped until then.

    void InitializeHud();
    bool IsInitialized() const { return _isInitialized; }
    /// Runs `action` at once if it is, else when it becomes so.
    void DoAfterInitialized(Action action);

    void ToggleHud(bool toggle);
    void ToggleLevelIndicator(bool toggle);
    void ToggleSettingsButton(bool toggle);
    /// It stays closed until the player has the tabs.
    void ToggleSkipAdsIndicator(bool toggle);
    void ToggleStartButton(bool toggle);
    /// It does not open until the level from which years matter.
    void ToggleYearBar(bool toggle);
    /// They stay closed until upgrades are on sale.
    void ToggleUpgradeButtons(bool toggle);
    /// Draws the money and ticket counters above the screens that are mounted now.
    void BringIndicatorsToFront();

    Ref<MoneyIndicatorController> GetMoneyIndicator() const { return moneyIndicator; }
    Ref<game::YearBarController> YearBarController() const { return yearBar; }
    Ref<BuyMergeItemButtonController> BuyMergeItemButton() const { return _buyMergeItemButton; }
    Ref<game::WeaponStatsIndicatorElement> WeaponStatsIndicatorElement() const { return weaponStatsIndicatorElement; }

    // Screens. Each `Open` mounts a new one, which arrives in a later frame; each `Close` concerns the latest, and does
    // nothing when that is not there. They are defined in the folder "screens".

    static bool IsLoadingScreenActive();
    void OpenLoadingScreen(Action opened = {});
    /// `closing` runs when the bar has filled.
    static void CloseLoadingScreen(Action closing = {});

    /// The callback fills the model before the panel opens.
    static void OpenGameOverPanel(Callback<GameOverPanelController&> onGameOverPanelLoaded);
    static void CloseGameOverPanel();

    static void OpenInfoPopup(std::string header, Asset<Sprite> icon, std::string buttonText, bool showButton,
                              Action buttonAction = {}, Action onOpened = {}, Action onClosed = {});
    static void CloseInfoPopup();

    /// The armory.
    static void OpenWeaponInventoryPopup();
    static void CloseWeaponInventoryPopup();
    /// The collection of charms, pets and skins.
    static void OpenInventoryPanel();
    static void CloseInventoryPanel();
    static void OpenShopPanel();
    static void CloseShopPanel();
    static void OpenDailyQuestPopup();
    static void OpenLoginBonusPopup();
    static void OpenLeaderboard();
    static void OpenRateUsPopup(Action onClosed);

    /// The offers unmount themselves, and then `onClosed` has run once.
    static void OpenIAPOfferPopup(OfferType iapOffer, Action onClosed);
    static void OpenMultipleGunPopup(GunOfferTypes type, Action onClosed);
    static void OpenPetOfferPopup(Action onClosed);
    static void OpenFillBoardOfferPopup(int gearLevel, Action onClosed);
    static void OpenSkillGateOfferPopup(Action onClosed);
    static void OpenDoubleSidedMagazineOfferPopup(Action onClosed);
    static void OpenLootIncomeIncreaseOfferPopup(float incomeMultiplier, Action onClosed);
    static void OpenFeverPopup();

    /// In these two the callback fills the model before the popup opens.
    static void OpenAbilitySelectionView(Callback<AbilitySelectionViewController&> onAbilitySelectionViewLoaded);
    static void OpenAbilityUnlockPopupView(Callback<AbilityUnlockPopupViewController&> onViewLoaded);
    static void CloseAbilityUnlockPopupView();
    /// `callback` runs when the player confirms.
    static void OpenWeaponUnlockPopup(WeaponTypes weaponToUnlock, Action callback);
    /// It offers the next charm to unlock, whatever the id. `callback` runs when it has closed.
    static void OpenNewCharmPopup(int charmId, Action callback);
    /// The callback fills the model and opens the popup.
    static void OpenNewPartPopup(Callback<NewPartPopupController&> onNewPartPopupLoaded);

private:
    /// What happens to a screen when it arrives, in this order, with its opening after `prepare`.
    template <class TScreen>
    struct Arrival {
        Ref<TScreen> UiController::*keepAs = nullptr;
        std::function<void(TScreen&)> prepare = {};
        bool open = true;
        Action onClosed = {};  ///< Waits for a real closing, also for a popup that is still opening.
    };

    // Defined in "screens/mounting.h".
    template <class TScreen>
    static void Present(Arrival<TScreen> arrival = {});
    /// Unmounts the kept screen at once.
    template <class TScreen>
    static void Dismiss(Ref<TScreen> UiController::*kept);
    /// Unmounts it after its closing animation.
    template <class TScreen>
    static void CloseAndDismiss(Ref<TScreen> UiController::*kept);

    void MountHud();
    /// Those that belong to the merge phase: start, buy a piece, the upgrades and the cards.
    void ToggleMergeButtons(bool toggle);
    /// The buttons of the quests and the leaderboard, which appear at the same level.
    void ToggleSideButtons(bool toggle);

    void OnCreate() override;
    void OnFrame() override;
    void OnLevelInitialized();
    void OnRunnerStarted();

    // Authored.
    Ref<SceneObject> inLevelOfferButtonParent;
    Ref<LoadingScreenController> loadingScreen;
    std::vector<Ref<UpgradeElementController>> upgrades;
    Ref<NoAdsBuyElement> noAdsBuyElement;
    Ref<SwipeToPlayHintElement> swipeToPlayHintElement;
    Ref<game::YearBarController> yearBar;
    Ref<game::WeaponStatsIndicatorElement> weaponStatsIndicatorElement;

    // Mounted elements of the HUD.
    Ref<CardsButtonController> _cardsButton;
    Ref<LevelIndicatorController> levelIndicator;
    Ref<MoneyIndicatorController> moneyIndicator;
    Ref<SettingsButtonController> settingsButton;
    Ref<DailyQuestsButtonController> dailyQuestButton;
    Ref<LeaderboardButtonController> _leaderboardButton;
    Ref<SkipAdsIndicatorController> _skipAdsIndicator;
    Ref<StartButtonController> _startButton;
    Ref<BuyMergeItemButtonController> _buyMergeItemButton;

    // The latest of each screen that is closed from outside.
    Ref<GameOverPanelController> gameOverPanel;
    Ref<WeaponInventoryPanelController> _armoryPanelController;
    Ref<InfoPopupController> _infoPopup;
    Ref<InventoryPanelController> _inventoryPanel;
    Ref<ShopPanelController> _shopPanelController;
    Ref<AbilityUnlockPopupViewController> _abilityUnlockPopupViewController;

    bool _uiEnabled = false;
    bool _isInitialized = false;
};

}  // namespace game
