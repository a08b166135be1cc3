/*
 * Adds the shop panel's component types to a registry; ShopCard is not added itself, and is
 * described only as the base of the two cards.
 */
#include "game/monetisation/shop/panel/types.h"

#include "game/monetisation/shop/panel/shop_cards.h"
#include "game/monetisation/shop/panel/shop_panel_controller.h"
#include "game/monetisation/shop/panel/shop_tab_controller.h"

namespace game {

void RegisterShopPanelTypes(engine::TypeRegistry& types) {
    types.Add<ShopPackElement, ShopSmallItemElement, ShopPanelController, ShopPanelView, ShopTabElement,
              ShopTabController>();
}

}  // namespace game
