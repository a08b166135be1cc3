// The hub's operations for choosing abilities and for presenting what has been unlocked.

#include "game/combat/cards/ability_selection_view_controller.h"
#include "game/combat/cards/ability_unlock_popup_view_controller.h"
#include "game/shell/hud/screens/mounting.h"
#include "game/shell/unlocks/new_charm_popup_controller.h"
#include "game/shell/unlocks/new_part_popup_controller.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"

namespace game {

void UiController::OpenAbilitySelectionView(Callback<AbilitySelectionViewController&> onAbilitySelectionViewLoaded) {
    // The callback serves as the prepare step: it runs on the mounted view before Initialize and
    // Open, so whatever it sets is in place for both.
    Present<AbilitySelectionViewController>({.prepare = onAbilitySelectionViewLoaded});
}

void UiController::OpenAbilityUnlockPopupView(Callback<AbilityUnlockPopupViewController&> onViewLoaded) {
    Present<AbilityUnlockPopupViewController>(
        {.keepAs = &UiController::_abilityUnlockPopupViewController, .prepare = onViewLoaded});
}

void UiController::CloseAbilityUnlockPopupView() {
    // Asks the popup to close and unmounts it only once it reports having closed. If no popup is
    // kept, nothing happens.
    CloseAndDismiss(&UiController::_abilityUnlockPopupViewController);
}

void UiController::OpenWeaponUnlockPopup(WeaponTypes weaponToUnlock, Action callback) {
    // Both values are captured by copy, so filling the popup does not depend on this call's
    // parameters. They are set before Present calls Initialize.
    const auto fill = [weaponToUnlock, callback](NewWeaponPopupController& popup) {
        popup.WeaponToUnlock = weaponToUnlock;
        popup.CallbackAction = callback;
    };
    Present<NewWeaponPopupController>({.prepare = fill});
}

void UiController::OpenNewCharmPopup(int /*charmId*/, Action callback) {
    const auto fill = [callback](NewCharmPopupController& popup) { popup.CallbackAction = callback; };
    Present<NewCharmPopupController>({.prepare = fill});
}

void UiController::OpenNewPartPopup(Callback<NewPartPopupController&> onNewPartPopupLoaded) {
    // Goes round Present, so neither Initialize nor Open is called from here; what the popup needs
    // after mounting is left to the callback.
    UISystem::Mount<NewPartPopupController>(std::move(onNewPartPopupLoaded));
}

}  // namespace game
