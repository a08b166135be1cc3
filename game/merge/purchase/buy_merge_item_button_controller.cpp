/*
 * Drives the button that asks for a new merge piece. While open, it listens to the grid, to the
 * player's money and to a timer, and each of them leads to UpdateState, which hands stock and
 * price to the inner button and picks its label. A press comes back as the inner button's
 * PurchaseRequested and is passed on as the static MergeItemPurchaseRequested. Open and Close
 * mirror each other: whatever one subscribes or starts, the other has to undo.
 */
#include "game/merge/purchase/buy_merge_item_button_controller.h"

#include "engine/ui/layout/rect_transform.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/purchase/purchase_button_element_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

// In seconds. It bounds how long the button can lag behind a change that raises no event.
constexpr float RefreshInterval = 0.1f;

}  // namespace

void BuyMergeItemButtonController::Describe(Type<BuyMergeItemButtonController>& type) {
    type.Required("container", &BuyMergeItemButtonController::container)
        .Required("button", &BuyMergeItemButtonController::button);
}

void BuyMergeItemButtonController::Initialize() {
    button->Initialize();
}

void BuyMergeItemButtonController::Open() {
    // A second Open does nothing; otherwise it would start another refresh routine and lose the
    // handle of the first, which Close could then not stop.
    if (std::exchange(_isOpen, true)) return;
    container->SetActive(true);
    button->Open();
    button->PurchaseRequested.Subscribe(this, [](bool isFree) { MergeItemPurchaseRequested.Raise(isFree); });
    MergeAreaController::AllSlotsFilled.Subscribe(this, &BuyMergeItemButtonController::UpdateState);
    MergeAreaController::SlotEmptied.Subscribe(this, &BuyMergeItemButtonController::UpdateState);
    PlayerData::PlayerMoneyChanged.Subscribe(this, &BuyMergeItemButtonController::UpdateState);
    _rewardedCheckCoroutine = StartRoutine(KeepRefreshing());
}

void BuyMergeItemButtonController::Close() {
    // Closing a button that is not open is harmless, as the flag is tested and cleared in one
    // step.
    if (!std::exchange(_isOpen, false)) return;
    button->SetInteractable(false);
    container->SetActive(false);
    button->Close();
    button->PurchaseRequested.Unsubscribe(this);
    MergeAreaController::AllSlotsFilled.Unsubscribe(this);
    MergeAreaController::SlotEmptied.Unsubscribe(this);
    PlayerData::PlayerMoneyChanged.Unsubscribe(this);
    _rewardedCheckCoroutine.Stop();
}

void BuyMergeItemButtonController::Dispose() {
    button->Dispose();
}

// It has no end of its own and runs until Close stops it.
Routine BuyMergeItemButtonController::KeepRefreshing() {
    for (;;) {
        UpdateState();
        co_await RealSeconds(RefreshInterval);
    }
}

void BuyMergeItemButtonController::UpdateState() {
    // The grid is asked, and not remembered: it also changes while the button is closed.
    const MergeAreaController& grid = *MergeAreaController::Instance();
    // An uninitialized grid counts as out of stock, and is not asked for its slots.
    button->PriceModel().InStock.SetValue(grid.IsInitialized() && grid.HasEmptySlot());
    button->PriceModel().Price.SetValue(EconomyController::Instance()->CalculateMergeItemPrice());
    // This has to come before the label is chosen: IsRewardedActive reads the CanAfford value that
    // is set here.
    button->CheckForAffordability();
    button->Model().Text.SetValue(button->IsRewardedActive() ? FreePieceText() : "NEW PIECE");
}

bool BuyMergeItemButtonController::IsRewardedAvailable() {
    return PurchaseButtonElementController::IsRewardedAvailable();
}

std::string BuyMergeItemButtonController::FreePieceText() {
    return fmt::format("Lv.{} PIECE", MergeAreaController::FreeItemLevel());
}

Vec2 BuyMergeItemButtonController::ScreenPoint() const {
    return RectTransform::WorldRectOf(Object()).Center();
}

}  // namespace game
