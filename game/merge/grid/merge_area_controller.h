#pragma once

#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class Sound;
class Sprite;
}  // namespace engine

namespace game {

class GunPreviewBehaviour;
class IdleHintHand;
class MergeItemBehaviour;
class MergeSlotBehaviour;
class MergeTutorial;
class MysteryMergeItemBehaviour;
class RewardedMergeItemBehaviour;

/// The grid of pieces between runs. It is built from the saved layout for each level, carries out what drops,
/// purchases and rewards ask for, and is torn down when the run starts.
class MergeAreaController : public Singleton<MergeAreaController> {
public:
    using SlotList = std::vector<Ref<MergeSlotBehaviour>>;

    /// After every change that the save must see.
    static inline StaticEvent<const SlotList&> ItemStatesChanged;
    static inline StaticEvent<> AllSlotsFilled;
    static inline StaticEvent<> SlotEmptied;
    static inline StaticEvent<int> ItemsMerged;   ///< With the level of the new piece.
    static inline StaticEvent<> MergeItemBought;  ///< For money or for an ad.
    static inline StaticEvent<> MergeTutorialStarted;
    static inline StaticEvent<> MergeTutorialEnded;

    static void Describe(Type<MergeAreaController>& type);

    /// The level of a bought piece, which rises with the levels completed.
    static int DefaultItemTypeIndex();
    /// The level of a piece that is had for an ad.
    static int FreeItemLevel();
    /// The count of completed levels at which an ad-offer piece was last placed.
    static int LastRewardedMergeOfferShowLevel();
    static void SetLastRewardedMergeOfferShowLevel(int value);

    void Initialize();
    /// Leaves the saved layout as it is. Harmless when the grid is not built.
    void Dispose();
    bool IsInitialized() const { return _initialized; }

    /// In the order of the saved layout, of unlocking and of the search for a free slot.
    const SlotList& Slots() const { return mergeSlots; }
    Ref<GunPreviewBehaviour> Preview() const { return previewBehaviour; }
    bool HasEmptySlot() const { return bool(GetNextEmptySlot()); }
    /// The first that is neither filled nor locked.
    Ref<MergeSlotBehaviour> GetNextEmptySlot() const;

    void UpdateLockStatus();
    /// A level that no piece has is taken as the nearest that one has. The caller raises `ItemStatesChanged`.
    Ref<MergeItemBehaviour> SpawnItemAtSlot(MergeSlotBehaviour& slot, int level,
                                            const Template<MergeItemBehaviour>& prefab);
    /// Into the first free slot; false when there is none.
    bool SpawnMysteryBox();
    /// Gives the player a piece (a level, or `MergeSaveController::MysteryBoxEntry`) in the first free slot. When the
    /// grid is full, or not built, the piece waits in the save and lands in the first slot that frees; a player on a
    /// full grid is told so.
    void GivePiece(int entry);

    Event<> AllWeaponsSpawned;  ///< The saved pieces are in place.

private:
    void OnCreate() override;
    void Subscribe();
    void Unsubscribe();
    void SpawnItems();
    void SpawnSavedItem(MergeSlotBehaviour& slot, int entry);
    void SpawnRewardedOfferIfDue();

    // Drops
    void OnItemMoveRequested(MergeItemBehaviour& item, MergeSlotBehaviour& newSlot);
    void MergeItemsAtSlot(MergeSlotBehaviour& currentSlot, MergeSlotBehaviour& newSlot);
    void OnItemInsertedToGun(MergeItemBehaviour& item);
    void OnItemCannotBeInsertedToGun(MergeItemBehaviour& item);

    // Purchases and rewards
    void OnItemBuyRequested(bool isFree);
    void OnNewSlotBuyRequested();
    void OnFillBoardActivated() { FillBoard(DefaultItemTypeIndex()); }
    void FillBoard(int level);
    void OnMysteryItemRevealed(MysteryMergeItemBehaviour& box);
    void OnRwMergeItemResolved(RewardedMergeItemBehaviour& piece, bool success);

    /// Empty for a piece that has left the grid.
    Ref<MergeSlotBehaviour> SlotOf(const MergeItemBehaviour& item) const;
    void ReplaceWithOrdinaryPiece(MergeSlotBehaviour& slot, int level);
    /// False when there is no free slot.
    bool PlacePiece(int entry);
    void PlaceWaitingPieces();
    void AnnounceWaiting(int entry) const;
    void ReportIfFull() const;
    /// After a slot has been freed: a waiting piece takes it, or the buy button hears of it.
    void OnRoomMade();

    SlotList mergeSlots;
    bool mergeAllowed = true;  ///< When false, a drop on a filled slot always swaps.
    Ref<ParticleSystem> spawnVfx;
    Template<MergeItemBehaviour> mergeItemPrefab;
    Template<MergeItemBehaviour> rewardedItemPrefab;
    Template<MergeItemBehaviour> mysteryItemPrefab;
    Ref<GunPreviewBehaviour> previewBehaviour;
    Ref<MergeTutorial> tutorial;
    Ref<IdleHintHand> idleHand;
    Asset<Sound> spawnSound;
    std::vector<Asset<Sound>> mergeSounds;
    std::vector<Asset<Sound>> insertSounds;
    Asset<Sound> refusalSound;
    Color refusalColor;     ///< The gun flashes in it.
    Asset<Sprite> boxIcon;  ///< For a mystery box that has to wait.

    bool _initialized = false;
};

}  // namespace game
