/*
 * Holds at most one piece, places it under the slot's parent object and tells listeners when it
 * has settled.
 */
#include "game/merge/grid/merge_slot_behaviour.h"

#include "game/merge/pieces/merge_item_behaviour.h"

namespace game {

void MergeSlotBehaviour::Describe(Type<MergeSlotBehaviour>& type) {
    type.Required("itemParent", &MergeSlotBehaviour::itemParent).Required("lockImage", &MergeSlotBehaviour::lockImage);
}

void MergeSlotBehaviour::ToggleLock(bool isLocked) {
    _isLocked = isLocked;
    lockImage->SetActive(isLocked);
}

void MergeSlotBehaviour::FillSlot(MergeItemBehaviour& item) {
    _currentItem = item;
    item.Object().SetParent(itemParent, Keep::LocalPlacement);
    item.Object().SetLocalPosition(Vec3{0});
    ItemMoved.Raise(item);
}

void MergeSlotBehaviour::Dispose() {
    // The reference is cleared before the piece is disposed, so the slot already reads as unfilled
    // during that call.
    if (const auto item = std::exchange(_currentItem, {})) item->Dispose();
}

}  // namespace game
