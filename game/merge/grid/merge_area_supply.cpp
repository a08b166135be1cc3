// Where the grid's pieces come from: purchases, rewards, mystery boxes and the ad offer.

#include "framework/saved/saved.h"
#include "framework/services/audio.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/merge/pieces/mystery_merge_item_behaviour.h"
#include "game/merge/pieces/rewarded_merge_item_behaviour.h"
#include "game/monetisation/shop/iap_container.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/factory.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr const char* LastOfferKey = "LastRewardedMergeOfferShowLevel";

// A mystery box hides a piece this many levels above a bought one.
constexpr int LeastMysteryLead = 3;
constexpr int MostMysteryLead = 5;
// Caps the sum of the bought level and the lead.
constexpr int HighestMysteryLevel = 10;
constexpr float MysteryBurstScale = 0.2f;

/// Under the picture of what waits.
constexpr const char* WaitingText = "GRID FULL! IT WILL WAIT";
constexpr const char* WaitingButtonText = "OK";

/// The shop's picture of a piece of that level.
IAPItemType PieceItem(int level) {
    // Both ends count, hence the + 1. Level 1 gives Level1Part, and a level above the last picture
    // gets the last one. This relies on the enum values being consecutive.
    const int shown = std::clamp(level, 1, int(IAPItemType::Level10Part) - int(IAPItemType::Level1Part) + 1);
    return IAPItemType(int(IAPItemType::Level1Part) + shown - 1);
}

}  // namespace

// With an interval of 3 and 7 completed levels, (7 - 1) / 3 gives 2 rises, so level 3 unless the
// maximum is lower. An interval of 0 means no rises. The outer max keeps the result at 1 or more,
// even with no completed level, where an interval of 1 would give 0.
int MergeAreaController::DefaultItemTypeIndex() {
    const int interval = GameConfig::MergeItemBuyLevelIncreaseIntervalByLevel();
    const int rises = interval == 0 ? 0 : (PlayerData::CompletedLevelCount() - 1) / interval;
    return std::max(1, std::min(rises + 1, GameConfig::MergeItemBuyMaxLevel()));
}

int MergeAreaController::FreeItemLevel() {
    // The saturating sum stops at the limit of the type instead of overflowing.
    return SaturatingAdd(DefaultItemTypeIndex(), GameConfig::RewardedMergeItemBuyButtonLevelDif());
}

int MergeAreaController::LastRewardedMergeOfferShowLevel() {
    return Saved::ReadCount(LastOfferKey);
}

void MergeAreaController::SetLastRewardedMergeOfferShowLevel(int value) {
    Saved::Write(LastOfferKey, value);
}

void MergeAreaController::OnItemBuyRequested(bool isFree) {
    // Both checks come before the charge, so money is taken only when the player can pay and a
    // slot is free.
    if (!isFree) {
        EconomyController& economy = *EconomyController::Instance();
        if (!economy.CanBuyMergeItem()) return Log::Error("Cannot afford new item");
        if (!HasEmptySlot()) return Log::Error("No empty slots");
        economy.MergeItemBought();
    }
    // An ad that has been watched is paid for, so its piece waits if it must.
    GivePiece(isFree ? FreeItemLevel() : DefaultItemTypeIndex());
    // Raised for a free piece even when it went to the waiting list.
    MergeItemBought.Raise();
    Audio::Instance()->Play(spawnSound);
    tutorial->CompleteStep("BuyMergeItem");
}

void MergeAreaController::OnNewSlotBuyRequested() {
    // Reads the unlocked count from the save, so the new count must be stored before the event
    // arrives.
    UpdateLockStatus();
    OnRoomMade();
}

// Each spawn fills the slot that was found, so the search moves on until none is left. The layout
// is then announced once for the whole board.
void MergeAreaController::FillBoard(int level) {
    while (const auto slot = GetNextEmptySlot()) SpawnItemAtSlot(*slot, level, mergeItemPrefab);
    ItemStatesChanged.Raise(mergeSlots);
    AllSlotsFilled.Raise();
}

void MergeAreaController::GivePiece(int entry) {
    // The flag is tested first because the save controller listens only while the grid is built. A
    // piece placed outside that time would not reach the saved layout.
    if (_initialized && PlacePiece(entry)) return ReportIfFull();
    std::vector<int> waiting = MergeSaveController::WaitingPieces();
    // A longer list would read as damage, and lose every piece in it.
    if (waiting.size() >= Saved::LongestList)
        return Log::Warning("No empty slot, and no room for another waiting piece");
    // Added at the end, as PlaceWaitingPieces takes from the front.
    waiting.push_back(entry);
    MergeSaveController::SetWaitingPieces(waiting);
    Log::Info("No empty slot: the piece waits for one");
    // With no grid built there is nothing to call full, so the piece waits without a popup.
    if (_initialized) AnnounceWaiting(entry);
}

// Both paths raise ItemStatesChanged on success, so callers needn't. A negative entry must be
// filtered out before the call.
bool MergeAreaController::PlacePiece(int entry) {
    if (entry == MergeSaveController::MysteryBoxEntry) return SpawnMysteryBox();
    const auto slot = GetNextEmptySlot();
    if (!slot) return false;
    SpawnItemAtSlot(*slot, entry, mergeItemPrefab);
    ItemStatesChanged.Raise(mergeSlots);
    return true;
}

// Works from the front and stops at the first piece that finds no slot, so the order is kept. With
// 4, -1, 0, 6 waiting and two free slots, the 4 is placed, the -1 dropped, the 0 becomes a box,
// and only 6 is written back.
void MergeAreaController::PlaceWaitingPieces() {
    std::vector<int> waiting = MergeSaveController::WaitingPieces();
    if (waiting.empty()) return;
    auto next = waiting.begin();
    // An entry that is not a piece is dropped.
    while (next != waiting.end() && (*next < 0 || PlacePiece(*next))) ++next;
    waiting.erase(waiting.begin(), next);
    MergeSaveController::SetWaitingPieces(waiting);
}

void MergeAreaController::AnnounceWaiting(int entry) const {
    const bool isBox = entry == MergeSaveController::MysteryBoxEntry;
    const IAPItemData* piece = isBox ? nullptr : IAPContainer::Instance()->GetIAPItemData(PieceItem(entry));
    // The box icon also stands in for a piece that has no shop data.
    UiController::OpenInfoPopup(WaitingText, piece ? piece->Icon : boxIcon, WaitingButtonText, true);
}

bool MergeAreaController::SpawnMysteryBox() {
    const auto slot = GetNextEmptySlot();
    if (!slot) return false;
    // The upper bound is exclusive, so the lead is 3, 4 or 5. With a bought level of 4 the box
    // gets 7 to 9; with 7, each roll ends at the cap of 10.
    const int lead = Random::Range(LeastMysteryLead, MostMysteryLead + 1);
    const auto box =
        SpawnItemAtSlot(*slot, std::min(DefaultItemTypeIndex() + lead, HighestMysteryLevel), mysteryItemPrefab);
    box->PopIn();

    const auto burst = Factory::Instance()->InstantiateParticle(Factory::Instance()->gateBoostParticle);
    burst->Object().SetPosition(box->Object().Position());
    burst->Object().SetLocalScale(MysteryBurstScale);
    burst->Play();

    ItemStatesChanged.Raise(mergeSlots);
    return true;
}

void MergeAreaController::OnMysteryItemRevealed(MysteryMergeItemBehaviour& box) {
    // A box that has already left the grid has no slot, and its reveal is ignored.
    if (const auto slot = SlotOf(box)) ReplaceWithOrdinaryPiece(*slot, box.HiddenLevel);
}

void MergeAreaController::SpawnRewardedOfferIfDue() {
    const int completed = PlayerData::CompletedLevelCount();
    // With a first level of 5, an interval of 3 and the last offer at 5, the next is due at 8
    // completed levels.
    const bool isDue =
        GameConfig::RewardedMergeItemOfferEnabled() &&
        completed >= GameConfig::RewardedMergeItemOfferFirstShowUpLevel() &&
        completed - LastRewardedMergeOfferShowLevel() >= GameConfig::RewardedMergeItemOfferShowUpInterval();
    const auto slot = GetNextEmptySlot();
    // Leaves the stored level alone, so an offer that found no room is still due when the grid is
    // next built.
    if (!isDue || !slot) return;

    const int level = SaturatingAdd(DefaultItemTypeIndex(), GameConfig::RewardedMergeItemOfferLevelDif());
    // The prefab must carry a RewardedMergeItemBehaviour. The save controller recognises an offer
    // by that component and stores its slot as empty.
    const auto piece = SpawnItemAtSlot(*slot, level, rewardedItemPrefab)->Object().Get<RewardedMergeItemBehaviour>();
    piece->Resolved.Once(this, &MergeAreaController::OnRwMergeItemResolved);
    SetLastRewardedMergeOfferShowLevel(completed);
}

void MergeAreaController::OnRwMergeItemResolved(RewardedMergeItemBehaviour& piece, bool success) {
    const auto slot = SlotOf(piece);
    if (!slot) return;
    // Swapping in an ordinary piece is what makes it the player's own: from then on it is saved
    // with its level.
    if (success) return ReplaceWithOrdinaryPiece(*slot, piece.ItemLevel());
    // No layout is announced for this, because the save already holds the offer's slot as empty.
    slot->Dispose();
    OnRoomMade();
}

}  // namespace game
