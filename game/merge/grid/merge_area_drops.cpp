// What the grid does when a piece is dropped.

#include "framework/services/audio.h"
#include "framework/services/floating_text.h"
#include "framework/services/vibrator.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/merge/pieces/merge_item_behaviour.h"
#include "game/merge/preview/gun_preview_behaviour.h"

namespace game {

namespace {

constexpr float RefusalTextTime = 2;

// An empty list plays no sound but still vibrates. The upper bound of the range is exclusive, so
// the index stays within the list.
void Celebrate(const std::vector<Asset<Sound>>& sounds) {
    if (!sounds.empty()) Audio::Instance()->Play(sounds[Random::Range(0, int(sounds.size()))]);
    Vibrator::Light();
}

}  // namespace

// A drop ends in one of three ways. A level 3 piece on another level 3 merges into a level 4 in
// the target slot, a level 3 on a level 5 swaps the two, and a drop on an empty slot just moves
// the piece.
void MergeAreaController::OnItemMoveRequested(MergeItemBehaviour& item, MergeSlotBehaviour& newSlot) {
    const auto currentSlot = SlotOf(item);
    const auto other = newSlot.CurrentItem();
    if (other && mergeAllowed && other->ItemLevel() == item.ItemLevel() && !item.IsMaxLevel()) {
        MergeItemsAtSlot(*currentSlot, newSlot);
        // A merge turns two pieces into one and so frees a slot. A swap or a move leaves as many
        // slots filled as before, so those paths don't call this.
        return OnRoomMade();
    }

    // The old slot has to let go of the piece in both cases, or SlotOf could find it in two
    // places. Disposing the slot instead would destroy the piece that is being moved.
    if (other) {
        currentSlot->FillSlot(*other);
    } else {
        currentSlot->ClearSlotItemRef();
    }
    newSlot.FillSlot(item);
    ItemStatesChanged.Raise(mergeSlots);
}

void MergeAreaController::MergeItemsAtSlot(MergeSlotBehaviour& currentSlot, MergeSlotBehaviour& newSlot) {
    // Read before the slot is disposed, as the piece is gone after that.
    const int nextLevel = currentSlot.CurrentItem()->ItemLevel() + 1;
    Log::Info("next item level is : {}", nextLevel);
    // Emptied before the replacement raises ItemStatesChanged, so the save gets the merged piece
    // without the one that was used up.
    currentSlot.Dispose();
    ReplaceWithOrdinaryPiece(newSlot, nextLevel);
    ItemsMerged.Raise(nextLevel);
    Celebrate(mergeSounds);
    tutorial->CompleteStep("MergeItemsAtSlot");
}

void MergeAreaController::OnItemInsertedToGun(MergeItemBehaviour& item) {
    SlotOf(item)->Dispose();
    Celebrate(insertSounds);
    tutorial->CompleteStep("InsertItemToGun");
    // Raised here because OnRoomMade announces a new layout only when it places a waiting piece.
    ItemStatesChanged.Raise(mergeSlots);
    OnRoomMade();
}

// Gives feedback only: no slot changes, so there is nothing to save. The piece's level decides
// which of the two reasons the player reads.
void MergeAreaController::OnItemCannotBeInsertedToGun(MergeItemBehaviour& item) {
    const bool maxed = previewBehaviour->IsGunMaxed(item.ItemLevel());
    Vibrator::Haptic(HapticPreset::Warning);
    Audio::Instance()->Play(refusalSound);
    FloatingTextController::Instance()->PlayAnimation(maxed ? "GUN IS ALREADY MAX LEVEL!" : "NEED HIGHER LEVEL PIECE!",
                                                      previewBehaviour->Object().Position(), Color{}, {},
                                                      RefusalTextTime, FloatingTextBehaviour::DefaultRise, true);
    previewBehaviour->Flash(refusalColor);
}

}  // namespace game
