// The hub's operations for the pages of the tab bar.

#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/meta/collections/panel/inventory_panel_controller.h"
#include "game/monetisation/shop/panel/shop_panel_controller.h"
#include "game/shell/hud/screens/mounting.h"

namespace game {

void UiController::OpenWeaponInventoryPopup() {
    // The reference is stored when the mounted panel arrives, and it is what the matching close
    // operation uses to unmount it.
    Present<WeaponInventoryPanelController>({.keepAs = &UiController::_armoryPanelController});
}

void UiController::CloseWeaponInventoryPopup() {
    // Dismiss unmounts the page directly. It does not call the panel's Close or wait for a closing
    // animation, as CloseAndDismiss would.
    Dismiss(&UiController::_armoryPanelController);
}

void UiController::OpenInventoryPanel() {
    Present<InventoryPanelController>({.keepAs = &UiController::_inventoryPanel});
}

void UiController::CloseInventoryPanel() {
    Dismiss(&UiController::_inventoryPanel);
}

void UiController::OpenShopPanel() {
    Present<ShopPanelController>({.keepAs = &UiController::_shopPanelController});
}

void UiController::CloseShopPanel() {
    Dismiss(&UiController::_shopPanelController);
}

}  // namespace game
