/*
 * Stores the grid between sessions as plain lists of integers and a slot count. While it is
 * subscribed, each ItemStatesChanged from the grid makes it rebuild the layout from the slots and
 * write it whole. The grid reads that layout back when it is built. The static accessors go
 * straight to the save, so they work without the subscription.
 */
#include "game/merge/grid/merge_save_controller.h"

#include "framework/saved/saved.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/pieces/rewarded_merge_item_behaviour.h"

namespace game {

namespace {

constexpr const char* SlotCountKey = "UnlockedSlotCount";
constexpr const char* LayoutKey = "MergeItemLevelList";
constexpr const char* WaitingKey = "WaitingMergePieces";
// Used while no count has been saved.
constexpr int FirstSlotCount = 9;

}  // namespace

void MergeSaveController::Describe(Type<MergeSaveController>& type) {
    type.Required("maxMergeSlotCount", &MergeSaveController::maxMergeSlotCount);
}

int MergeSaveController::UnlockedSlotCount() {
    return Saved::ReadCount(SlotCountKey, FirstSlotCount);
}

void MergeSaveController::SetUnlockedSlotCount(int value) {
    Saved::Write(SlotCountKey, value);
}

std::vector<int> MergeSaveController::MergeItemLevelList() {
    // A new player starts with a single level 1 piece in the first slot.
    return Saved::Read(LayoutKey, std::vector{1});
}

void MergeSaveController::SetMergeItemLevelList(const std::vector<int>& layout) {
    Saved::Write(LayoutKey, layout);
}

std::vector<int> MergeSaveController::WaitingPieces() {
    return Saved::Read<std::vector<int>>(WaitingKey);
}

void MergeSaveController::SetWaitingPieces(const std::vector<int>& pieces) {
    Saved::Write(WaitingKey, pieces);
}

void MergeSaveController::Initialize() {
    MergeAreaController::ItemStatesChanged.Subscribe(this, &MergeSaveController::OnItemStatesChanged);
}

void MergeSaveController::Dispose() {
    MergeAreaController::ItemStatesChanged.Unsubscribe(this);
}

void MergeSaveController::OnItemStatesChanged(const std::vector<Ref<MergeSlotBehaviour>>& mergeSlots) {
    std::vector<int> layout;
    for (const auto& slot : mergeSlots) {
        const auto item = slot->CurrentItem();
        // An ad offer isn't the player's until it is resolved, so it counts as empty. A level 3
        // piece, an offer and a free slot are saved as 3, -1, -1.
        const bool isOwned = item && !item->Object().Get<RewardedMergeItemBehaviour>();
        layout.push_back(isOwned ? item->ItemLevel() : EmptyEntry);
    }
    SetMergeItemLevelList(layout);
}

}  // namespace game
