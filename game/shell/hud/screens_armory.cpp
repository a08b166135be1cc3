// The hub's operations for the armory.

#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/shell/hud/screen_mounting.h"

namespace game {

void UiController::OpenWeaponInventoryPopup() {
    Present<WeaponInventoryPanelController>({.keepAs = &UiController::_armoryPanelController});
}

void UiController::CloseWeaponInventoryPopup() {
    Dismiss(&UiController::_armoryPanelController);
}

}  // namespace game
