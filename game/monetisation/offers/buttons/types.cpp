/*
 * Registers the three concrete offer buttons with the engine; their abstract base is not added.
 */
#include "game/monetisation/offers/buttons/types.h"

#include "game/monetisation/offers/buttons/offer_buttons.h"

namespace game {

void RegisterOfferButtonTypes(engine::TypeRegistry& types) {
    types.Add<DoubleGunButtonElement, TripleGunButtonElement, PetOfferButtonElement>();
}

}  // namespace game
