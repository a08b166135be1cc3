/*
 * Adds the shop's container, controller, button and item tile to a registry; the panel's types
 * have their own function, RegisterShopPanelTypes.
 */
#include "game/monetisation/shop/types.h"

#include "game/monetisation/shop/iap_button_element.h"
#include "game/monetisation/shop/iap_container.h"
#include "game/monetisation/shop/iap_controller.h"
#include "game/monetisation/shop/iap_item_element.h"

namespace game {

void RegisterShopTypes(engine::TypeRegistry& types) {
    types.Add<IAPButtonElement, IAPContainer, IAPController, IAPItemElement>();
}

}  // namespace game
