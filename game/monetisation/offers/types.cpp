/*
 * Enters the offer controller in the given type registry.
 */
#include "game/monetisation/offers/types.h"

#include "game/monetisation/offers/offer_controller.h"

namespace game {

void RegisterOfferTypes(engine::TypeRegistry& types) {
    types.Add<OfferController>();
}

}  // namespace game
