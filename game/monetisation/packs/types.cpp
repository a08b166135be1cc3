/*
 * Enters the pack popup's controller and view, and the remove-ads button, in the given type
 * registry.
 */
#include "game/monetisation/packs/types.h"

#include "game/monetisation/packs/iap_offer_popup_controller.h"
#include "game/monetisation/packs/no_ads_buy_element.h"

namespace game {

void RegisterPackTypes(engine::TypeRegistry& types) {
    types.Add<IAPOfferPopupController, IAPOfferPopupView, NoAdsBuyElement>();
}

}  // namespace game
