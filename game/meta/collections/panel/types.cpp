/*
 * Adds the component types of the collection panel to the registry it is given: the controller
 * with its views and cells, then the smaller elements. A further type of this panel joins one of
 * the two lists.
 */
#include "game/meta/collections/panel/types.h"

#include "game/meta/collections/panel/inventory_cell_view.h"
#include "game/meta/collections/panel/inventory_elements.h"
#include "game/meta/collections/panel/inventory_panel_controller.h"
#include "game/meta/collections/panel/inventory_panel_view.h"
#include "game/meta/collections/panel/tab_control_element.h"

namespace game {

void RegisterCollectionPanelTypes(TypeRegistry& types) {
    types.Add<InventoryPanelController, InventoryPanelView, InventoryCellView, InventoryRowCellView>();
    types.Add<InventoryInfoElement, ShopPurchaseButton, TabButtonElement, TabControlElement>();
}

}  // namespace game
