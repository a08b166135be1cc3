#pragma once

#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace game {

class MergeSlotBehaviour;

/// Keeps the grid's layout and the number of unlocked slots in the save.
class MergeSaveController : public Singleton<MergeSaveController> {
public:
    // The entries of a layout that are not the level of a piece.
    static constexpr int EmptyEntry = -1;
    static constexpr int MysteryBoxEntry = 0;

    static void Describe(Type<MergeSaveController>& type);

    static int UnlockedSlotCount();
    static void SetUnlockedSlotCount(int value);
    /// One entry for each slot, in the grid's order.
    static std::vector<int> MergeItemLevelList();
    static void SetMergeItemLevelList(const std::vector<int>& layout);
    /// Pieces that the player has been given while the grid had no room, in the layout's entries, first due first.
    static std::vector<int> WaitingPieces();
    static void SetWaitingPieces(const std::vector<int>& pieces);

    /// Every change of the grid is saved from `Initialize` until `Dispose`.
    void Initialize();
    void Dispose();

    std::vector<int> GetData() const { return MergeItemLevelList(); }
    int MaxMergeSlotCount() const { return maxMergeSlotCount; }
    bool AllSlotsUnlocked() const { return UnlockedSlotCount() >= maxMergeSlotCount; }

private:
    void OnItemStatesChanged(const std::vector<Ref<MergeSlotBehaviour>>& mergeSlots);

    int maxMergeSlotCount = 0;
};

}  // namespace game
