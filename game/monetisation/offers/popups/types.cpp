/*
 * Enters the controllers and views of the boost and fever popups in the type registry.
 */
#include "game/monetisation/offers/popups/types.h"

#include "game/monetisation/offers/popups/boost_offers.h"
#include "game/monetisation/offers/popups/fever_offer_popup_controller.h"

namespace game {

// A popup's controller and view are both listed, so a new popup needs both of its classes added
// here.
void RegisterOfferPopupTypes(engine::TypeRegistry& types) {
    types.Add<FillBoardOfferPopupController, FillBoardOfferPopupView, DoubleSidedMagazineOfferPopupView,
              DoubleSidedMagazineOfferPopupController, LootIncomeIncreaseOfferPopupController,
              LootIncomeIncreaseOfferPopupView, SkillGateOfferPopupView, SkillGateOfferPopupController,
              MultipleGunOfferPopupController, MultipleGunOfferPopupView, PetOfferPopupController, PetOfferPopupView,
              FeverOfferPopupController, FeverOfferPopupView>();
}

}  // namespace game
