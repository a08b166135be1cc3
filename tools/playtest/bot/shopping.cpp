/*
 * Plays the merge screen one move at a time. The public operations check the screen they are given
 * and the game's state, make the first move that applies and report whether there was one. Pieces
 * are collected from the grid again for each attempt, so nothing here goes stale between moves.
 * Button positions come from the caller's reading of the screen, which should therefore be fresh
 * for each call.
 */
#include "tools/playtest/bot/shopping.h"

#include "engine/ui/screen_contents.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/pieces/mystery_merge_item_behaviour.h"
#include "game/merge/pieces/rewarded_merge_item_behaviour.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/merge/upgrades/basic_upgrade.h"
#include "game/merge/upgrades/upgrade_controller.h"
#include "game/meta/quests/mission_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"
#include "tools/driver/driver.h"

namespace playtest {

using namespace game;

namespace {

constexpr double DragTime = 0.25;
constexpr double BoxOpeningTime = 1;

struct Ware {
    const char* upgradeId;
    std::string_view button;
    float piecesWorth;  ///< It is bought while it costs no more than this many pieces.
};

// The order is the priority: the first fair and affordable one is bought. With pieces at 100, a
// new slot may cost up to 50 and the others up to 100.
constexpr Ware Upgrades[] = {
    {"power", "UpgradePower", 1}, {"fire_rate", "UpgradeFireRate", 1}, {"new_slot", "UpgradeNewSlot", 0.5f}};

/// The player's own pieces and boxes, the highest first.
std::vector<Ref<MergeItemBehaviour>> Pieces() {
    std::vector<Ref<MergeItemBehaviour>> pieces;
    for (const Ref<MergeSlotBehaviour>& slot : MergeAreaController::Instance()->Slots()) {
        const Ref<MergeItemBehaviour> piece = slot->CurrentItem();
        if (piece && !piece->Object().Get<RewardedMergeItemBehaviour>()) pieces.push_back(piece);
    }
    // Sorting puts equal levels side by side, which `Merge` needs. Being stable, it keeps equal
    // pieces in slot order, so the same grid leads to the same move.
    std::stable_sort(pieces.begin(), pieces.end(), [](auto a, auto b) { return a->ItemLevel() > b->ItemLevel(); });
    return pieces;
}

}  // namespace

bool Shopping::ClaimSomething(const ScreenContents& screen) {
    // Where there is no start button, the quests button is pressed even with no reward to claim.
    const bool questsCall = MissionController::Instance()->CanClaimAnyReward() || !screen.FindPressable("Start");
    return questsCall && Tap(screen, "Quests");
}

bool Shopping::WorkOnPieces(const ScreenContents& screen) {
    if (!screen.FindPressable("Start") && !screen.FindPressable("BuyPiece")) return false;
    // The chain stops at the first move made. Boxes come first, so that `Merge` does not meet them
    // among the pieces, and fitting waits until there is nothing to merge or buy.
    return MergeAreaController::Instance()->IsInitialized() && (OpenBox() || Merge() || BuyPiece(screen) || Fit());
}

bool Shopping::OpenBox() {
    for (const Ref<MergeItemBehaviour>& piece : Pieces()) {
        if (!piece->Object().Get<MysteryMergeItemBehaviour>()) continue;
        _driver.Tap(Driver::At(piece->Object()));
        _driver.Wait(BoxOpeningTime);
        return true;
    }
    return false;
}

bool Shopping::Merge() {
    const auto pieces = Pieces();
    // Finds the highest pair that can still rise: levels 5, 3, 3, 2 give the two 3s. A pair at the
    // top level is passed over, and the search goes on below it.
    const auto pair = std::adjacent_find(pieces.begin(), pieces.end(), [](auto a, auto b) {
        return a->ItemLevel() == b->ItemLevel() && !a->IsMaxLevel();
    });
    if (pair == pieces.end()) return false;
    _driver.Drag(Driver::At(pair[1]->Object()), Driver::At(pair[0]->Object()), DragTime);
    return true;
}

bool Shopping::BuyUpgrade(const ScreenContents& screen) {
    const EconomyController& economy = *EconomyController::Instance();
    for (const Ware& ware : Upgrades) {
        if (!screen.FindPressable(ware.button)) continue;
        const IUpgrade& upgrade = *UpgradeController::Instance()->Get(ware.upgradeId);
        const bool isFair = float(upgrade.Price()) <= ware.piecesWorth * float(economy.CalculateMergeItemPrice());
        if (isFair && !upgrade.IsMaxLevel() && upgrade.Price() <= PlayerData::PlayerMoney())
            return Tap(screen, ware.button);
    }
    return false;
}

bool Shopping::BuyPiece(const ScreenContents& screen) {
    // Money and room are checked before the tap, since a tap counts as a move whether or not it
    // buys anything.
    return EconomyController::Instance()->CanBuyMergeItem() && MergeAreaController::Instance()->HasEmptySlot() &&
           Tap(screen, "BuyPiece");
}

bool Shopping::Fit() {
    const GunPreviewBehaviour& gun = *MergeAreaController::Instance()->Preview();
    for (const Ref<MergeItemBehaviour>& piece : Pieces()) {
        // The pieces come highest first, so the gun is offered the best one it would take.
        if (!gun.WouldTake(piece->ItemLevel())) continue;
        _driver.Drag(Driver::At(piece->Object()), Driver::At(gun.Object()), DragTime);
        return true;
    }
    return false;
}

bool Shopping::Tap(const ScreenContents& screen, std::string_view name) {
    const ScreenContents::Pressable* button = screen.FindPressable(name);
    if (button) _driver.Tap(button->point);
    return button != nullptr;
}

}  // namespace playtest
