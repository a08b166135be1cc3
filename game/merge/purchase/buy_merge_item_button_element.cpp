/*
 * Offers a piece through one of two buttons, for money or for an ad. UpdateState picks between
 * them from the economy and from the last thing the grid's events said about empty slots. The
 * events are heard only while the component is enabled. Both ways of buying end in
 * MergeItemPurchaseRequested, with false for money and true for an ad, and the buttons are then
 * refreshed.
 */
#include "game/merge/purchase/buy_merge_item_button_element.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/purchase/buy_merge_item_button_controller.h"
#include "game/monetisation/ads/rewarded_button_element.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

void BuyMergeItemButtonElement::Describe(Type<BuyMergeItemButtonElement>& type) {
    using Element = BuyMergeItemButtonElement;
    type.Required("button", &Element::button)
        .Required("priceText", &Element::priceText)
        .Required("rewardInfoText", &Element::rewardInfoText)
        .Required("rewardedButtonElement", &Element::rewardedButtonElement);
}

void BuyMergeItemButtonElement::OnCreate() {
    button->tapOnly = true;
    button->Clicked.Subscribe(this, &BuyMergeItemButtonElement::OnClick);
    UpdateState();
}

// Each subscription here needs its counterpart in OnDisable, or enabling the component again would
// subscribe it anew on top of the old one.
void BuyMergeItemButtonElement::OnEnable() {
    MergeAreaController::AllSlotsFilled.Subscribe(this, [this] { SetGridHasEmptySlot(false); });
    MergeAreaController::SlotEmptied.Subscribe(this, [this] { SetGridHasEmptySlot(true); });
    PlayerData::PlayerMoneyChanged.Subscribe(this, &BuyMergeItemButtonElement::UpdateState);
    rewardedButtonElement->Resolved.Subscribe(this, &BuyMergeItemButtonElement::OnRewardedButtonClickResolved);
}

void BuyMergeItemButtonElement::OnDisable() {
    MergeAreaController::AllSlotsFilled.Unsubscribe(this);
    MergeAreaController::SlotEmptied.Unsubscribe(this);
    PlayerData::PlayerMoneyChanged.Unsubscribe(this);
    rewardedButtonElement->Resolved.Unsubscribe(this);
}

void BuyMergeItemButtonElement::UpdateState() {
    const EconomyController& economy = *EconomyController::Instance();
    const bool canBuy = economy.CanBuyMergeItem();
    // The two buttons are never active together, since the other one needs canBuy to be false.
    // When the player cannot buy and the grid is full, neither is.
    button->Object().SetActive(canBuy);
    // Without room for the piece, an ad or a ticket would be spent in vain.
    rewardedButtonElement->Object().SetActive(!canBuy && _gridHasEmptySlot);
    priceText->SetText(std::to_string(economy.CalculateMergeItemPrice()));
    rewardInfoText->SetText(BuyMergeItemButtonController::FreePieceText());
    // With enough to buy but no empty slot, the button stays in view and cannot be pressed.
    button->SetInteractable(_gridHasEmptySlot && canBuy);
}

void BuyMergeItemButtonElement::SetGridHasEmptySlot(bool hasEmptySlot) {
    // Stored before the refresh, which reads it.
    _gridHasEmptySlot = hasEmptySlot;
    UpdateState();
}

void BuyMergeItemButtonElement::OnClick() {
    MergeItemPurchaseRequested.Raise(false);
    // The refresh follows the request, so it takes in what the listeners changed while handling
    // it.
    UpdateState();
}

// An ad that was not watched raises no request, but the button is made interactive again either
// way, so the player can try once more.
void BuyMergeItemButtonElement::OnRewardedButtonClickResolved(bool watched) {
    if (watched) MergeItemPurchaseRequested.Raise(true);
    rewardedButtonElement->ToggleInteractive(true);
    UpdateState();
}

}  // namespace game
