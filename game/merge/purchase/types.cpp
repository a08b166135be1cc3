/*
 * Adds the controllers, element and view of the piece purchase buttons to the type registry in one
 * call.
 */
#include "game/merge/purchase/types.h"

#include "game/merge/purchase/buy_merge_item_button_controller.h"
#include "game/merge/purchase/buy_merge_item_button_element.h"
#include "game/merge/purchase/purchase_button_element_controller.h"

namespace game {

void RegisterPiecePurchaseTypes(TypeRegistry& types) {
    types.Add<BuyMergeItemButtonController, BuyMergeItemButtonElement, PurchaseButtonElementController,
              PurchaseButtonElementView>();
}

}  // namespace game
