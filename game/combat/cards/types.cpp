/*
 * Enters the element, controller and view types of the card screens in the registry that the
 * caller passes in. The includes above are needed because Add is given the types themselves.
 */
#include "game/combat/cards/types.h"

#include "game/combat/cards/ability_card_collection_element_view.h"
#include "game/combat/cards/ability_card_collection_popup_view_controller.h"
#include "game/combat/cards/ability_selection_view_controller.h"
#include "game/combat/cards/ability_selection_view_element.h"
#include "game/combat/cards/ability_unlock_popup_view_controller.h"
#include "game/combat/cards/active_skill_indicator_view.h"
#include "game/combat/cards/cards_button_controller.h"

namespace game {

void RegisterCardTypes(TypeRegistry& types) {
    types.Add<AbilitySelectionViewElement, AbilitySelectionViewController, AbilitySelectionView>();
    types.Add<AbilityUnlockPopupViewController, AbilityUnlockPopupView>();
    // The HUD button is added in the same call as the collection popup, its elements and its
    // controller.
    types.Add<AbilityCardCollectionElementView, AbilityCardCollectionPopupViewController,
              AbilityCardCollectionPopupView, CardsButtonController>();
    types.Add<ActiveSkillIndicatorElement, ActiveSkillIndicatorView>();
}

}  // namespace game
