// The grid's life and its slots. Drops are in "merge_area_drops.cpp", and new pieces in "merge_area_supply.cpp".

#include "game/merge/grid/merge_area_controller.h"

#include "engine/audio/sound.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/sprite.h"
#include "framework/services/coroutine_controller.h"
#include "game/merge/grid/idle_hint_hand.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/merge/pieces/merge_item_dragger.h"
#include "game/merge/pieces/mystery_merge_item_behaviour.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/merge/purchase/buy_merge_item_button_controller.h"
#include "game/merge/upgrades/upgrade_controller.h"
#include "game/meta/progress/daily_reward_element.h"
#include "game/meta/progress/level_progress_indicator_view.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/state/runner_config.h"

namespace game {

// Only spawnVfx is tested for null in this file, so a scene without that effect still spawns
// pieces.
void MergeAreaController::Describe(Type<MergeAreaController>& type) {
    using Area = MergeAreaController;
    type.Required("mergeSlots", &Area::mergeSlots)
        .Field("mergeAllowed", &Area::mergeAllowed)
        .Field("spawnVfx", &Area::spawnVfx)
        .Required("mergeItemPrefab", &Area::mergeItemPrefab)
        .Required("rewardedItemPrefab", &Area::rewardedItemPrefab)
        .Required("mysteryItemPrefab", &Area::mysteryItemPrefab)
        .Required("previewBehaviour", &Area::previewBehaviour)
        .Required("tutorial", &Area::tutorial)
        .Required("idleHand", &Area::idleHand)
        .Field("spawnSound", &Area::spawnSound)
        .Field("mergeSounds", &Area::mergeSounds)
        .Field("insertSounds", &Area::insertSounds)
        .Field("refusalSound", &Area::refusalSound)
        .Field("refusalColor", &Area::refusalColor)
        .Required("boxIcon", &Area::boxIcon);
}

// These two subscriptions are kept apart from Subscribe and are not dropped by Dispose. A reward
// claimed while the grid is torn down therefore still reaches GivePiece, which puts it on the
// waiting list.
void MergeAreaController::OnCreate() {
    // A reward that comes between levels waits for the grid.
    DailyRewardElement::MergePartClaimed.Subscribe(this, &MergeAreaController::GivePiece);
    LevelProgressIndicatorView::BoxAnimationEnded.Subscribe(
        this, [this] { GivePiece(MergeSaveController::MysteryBoxEntry); });
}

// The order matters. Locks must be set before SpawnItems, because the search for a free slot skips
// locked ones, and the save controller must be listening before the finished layout is announced.
void MergeAreaController::Initialize() {
    // Tears down a grid that is still built, so that a second call doesn't subscribe twice or
    // leave old pieces in the slots.
    Dispose();
    MergeSaveController::Instance()->Initialize();
    Subscribe();
    previewBehaviour->Init();
    UpdateLockStatus();
    SpawnItems();
    tutorial->Begin();
    idleHand->Begin();
    // Until this is set, GivePiece sends pieces to the waiting list instead of the slots.
    _initialized = true;
}

void MergeAreaController::Dispose() {
    // Reads the flag and clears it in one step, so a call on a grid that is not built ends here.
    if (!std::exchange(_initialized, false)) return;
    // The save controller stops listening before the slots are emptied, so the teardown can't be
    // written over the saved layout.
    MergeSaveController::Instance()->Dispose();
    previewBehaviour->Dispose();
    Unsubscribe();
    for (const auto& slot : mergeSlots) slot->Dispose();
    idleHand->End();
}

// Each event here needs its partner in Unsubscribe. The lambda is registered under this as well,
// which is how it can be removed without being kept.
void MergeAreaController::Subscribe() {
    using Area = MergeAreaController;
    BuyMergeItemButtonController::MergeItemPurchaseRequested.Subscribe(this, &Area::OnItemBuyRequested);
    MergeItemDragger::ItemMoveRequested.Subscribe(this, &Area::OnItemMoveRequested);
    MergeItemDragger::ItemInsertedToGun.Subscribe(this, &Area::OnItemInsertedToGun);
    MergeItemDragger::ItemCannotBeInsertedToGun.Subscribe(this, &Area::OnItemCannotBeInsertedToGun);
    LevelBehaviour::Started.Subscribe(this, [this] { tutorial->OnLevelStarted(); });
    UpgradeController::NewSlotUpgradePurchased.Subscribe(this, &Area::OnNewSlotBuyRequested);
    RunnerConfig::FillBoardActivated.Subscribe(this, &Area::OnFillBoardActivated);
    MysteryMergeItemBehaviour::Revealed.Subscribe(this, &Area::OnMysteryItemRevealed);
}

void MergeAreaController::Unsubscribe() {
    BuyMergeItemButtonController::MergeItemPurchaseRequested.Unsubscribe(this);
    MergeItemDragger::ItemMoveRequested.Unsubscribe(this);
    MergeItemDragger::ItemInsertedToGun.Unsubscribe(this);
    MergeItemDragger::ItemCannotBeInsertedToGun.Unsubscribe(this);
    LevelBehaviour::Started.Unsubscribe(this);
    UpgradeController::NewSlotUpgradePurchased.Unsubscribe(this);
    RunnerConfig::FillBoardActivated.Unsubscribe(this);
    MysteryMergeItemBehaviour::Revealed.Unsubscribe(this);
}

// Slots unlock from the front of the list: with 9 unlocked, indices 0 to 8 are open and index 9
// onwards is locked. The piece in a slot is not touched.
void MergeAreaController::UpdateLockStatus() {
    const int unlocked = MergeSaveController::UnlockedSlotCount();
    for (int index = 0; index < std::ssize(mergeSlots); ++index) mergeSlots[index]->ToggleLock(index >= unlocked);
}

void MergeAreaController::SpawnItems() {
    // The whole layout is read first, because placing a mystery box raises ItemStatesChanged, and
    // that overwrites the saved list while this loop is still running.
    const std::vector<int> layout = MergeSaveController::Instance()->GetData();
    std::vector<int> homeless;
    for (std::size_t index = 0; index < layout.size(); ++index) {
        if (index < mergeSlots.size() && mergeSlots[index]->IsFree()) {
            SpawnSavedItem(*mergeSlots[index], layout[index]);
        } else {
            // This takes entries past the last slot and entries whose slot is locked or taken.
            // Empty entries may come along too, and SpawnSavedItem ignores them.
            homeless.push_back(layout[index]);
        }
    }
    for (const int entry : homeless) {
        if (const auto slot = GetNextEmptySlot()) SpawnSavedItem(*slot, entry);
    }
    AllWeaponsSpawned.Raise();
    // Waiting pieces belong to the player, so they get the free slots before the ad offer may take
    // one.
    PlaceWaitingPieces();
    SpawnRewardedOfferIfDue();
    ItemStatesChanged.Raise(mergeSlots);
    // The lambda looks for a free slot when it runs, so the event tells of the grid as it is then.
    CoroutineController::DoAfterFrame(
        {this, [this] { HasEmptySlot() ? SlotEmptied.Raise() : AllSlotsFilled.Raise(); }});
}

// An entry of 0 holds no level, so the box rolls a new one. Negative entries leave the slot free.
void MergeAreaController::SpawnSavedItem(MergeSlotBehaviour& slot, int entry) {
    if (entry == MergeSaveController::MysteryBoxEntry) {
        SpawnMysteryBox();
    } else if (entry > 0) {
        SpawnItemAtSlot(slot, entry, mergeItemPrefab);
    }
}

// The slot should be empty, since FillSlot replaces its reference without disposing the piece that
// was there. Init comes before FillSlot so that listeners of ItemMoved get a piece that has its
// level.
Ref<MergeItemBehaviour> MergeAreaController::SpawnItemAtSlot(MergeSlotBehaviour& slot, int level,
                                                             const Template<MergeItemBehaviour>& prefab) {
    const Ref<MergeItemBehaviour> item = prefab.Instantiate(slot.Object());
    item->Init(level);
    if (spawnVfx) {
        spawnVfx->Object().SetPosition(slot.Object().Position());
        spawnVfx->Play();
    }
    slot.FillSlot(*item);
    return item;
}

// The level is passed by value, so a caller may read it from the very piece that is disposed here.
void MergeAreaController::ReplaceWithOrdinaryPiece(MergeSlotBehaviour& slot, int level) {
    slot.Dispose();
    SpawnItemAtSlot(slot, level, mergeItemPrefab);
    ItemStatesChanged.Raise(mergeSlots);
}

Ref<MergeSlotBehaviour> MergeAreaController::GetNextEmptySlot() const {
    for (const auto& slot : mergeSlots) {
        if (slot->IsFree()) return slot;
    }
    return {};
}

// Compares identity and not level, since several pieces on the grid can share a level.
Ref<MergeSlotBehaviour> MergeAreaController::SlotOf(const MergeItemBehaviour& item) const {
    for (const auto& slot : mergeSlots) {
        if (slot->CurrentItem().Get() == &item) return slot;
    }
    return {};
}

void MergeAreaController::ReportIfFull() const {
    if (!HasEmptySlot()) AllSlotsFilled.Raise();
}

// Waiting pieces come first. SlotEmptied is raised only if a slot is still free after them, so one
// freed slot and one waiting piece raise nothing here.
void MergeAreaController::OnRoomMade() {
    PlaceWaitingPieces();
    if (HasEmptySlot()) SlotEmptied.Raise();
}

}  // namespace game
