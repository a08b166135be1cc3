// The hub's operations for the collection panel.

#include "game/meta/collections/panel/inventory_panel_controller.h"
#include "game/shell/hud/screen_mounting.h"

namespace game {

void UiController::OpenInventoryPanel() {
    Present<InventoryPanelController>({.keepAs = &UiController::_inventoryPanel});
}

void UiController::CloseInventoryPanel() {
    Dismiss(&UiController::_inventoryPanel);
}

}  // namespace game
