/*
 * Loads the listed upgrades, finds them by id and carries out the purchases that concern the grid.
 * A level gained on a slot or item upgrade arrives through LevelChanged and leaves as a static
 * event. Separately, the merge area's events switch the item button off when the slots are full
 * and on again when one empties.
 */
#include "game/merge/upgrades/upgrade_controller.h"

#include <stdexcept>

#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/upgrades/bonus_upgrade.h"
#include "game/merge/upgrades/upgrade_element_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

void UpgradeController::Describe(Type<UpgradeController>& type) {
    type.Required("upgrades", &UpgradeController::upgrades)
        .Field("buyItemButton", &UpgradeController::buyItemButton)
        .Field("buySlotButton", &UpgradeController::buySlotButton);
}

bool UpgradeController::IsOnSale() {
    // Compares the level about to be played: with 4 levels completed and activation at 5, 5 >= 5
    // puts the upgrades on sale.
    return PlayerData::CompletedLevelCount() + 1 >= GameConfig::UpgradeButtonActivationLevel();
}

void UpgradeController::Initialize() {
    if (!_upgrades.empty()) return;
    for (const auto& upgrade : upgrades) {
        upgrade->Initialize();
        if (!_upgrades.emplace(upgrade->Id(), upgrade).second)
            throw std::logic_error("two upgrades are called " + upgrade->Id());
        // Subscribing comes after the upgrade's own Initialize, which raises LevelChanged too. The
        // other way round, loading a slot upgrade would count as a purchase and unlock another
        // slot.
        upgrade->LevelChanged.Subscribe(this, &UpgradeController::OnUpgraded);
    }
    MergeAreaController::AllSlotsFilled.Subscribe(this, &UpgradeController::OnAllSlotsFilled);
    MergeAreaController::SlotEmptied.Subscribe(this, &UpgradeController::OnSlotEmptied);
    StopSellingSlotsIfNoneLeft();
}

Ref<IUpgrade> UpgradeController::Get(const std::string& id) {
    // Lets a button look up its upgrade whether or not this controller has been initialized yet.
    Initialize();
    const auto found = _upgrades.find(id);
    if (found == _upgrades.end()) throw std::logic_error("no upgrade is called " + id);
    return found->second;
}

void UpgradeController::OnUpgraded(IUpgrade& upgrade) {
    const auto* bonus = dynamic_cast<BonusUpgrade*>(&upgrade);
    if (!bonus) return;
    if (bonus->Type() == UpgradeType::NewSlot) {
        // The count is stored before the event, so listeners read the new one, and before the
        // check below, which has to see the slot just opened.
        MergeSaveController::SetUnlockedSlotCount(MergeSaveController::UnlockedSlotCount() + 1);
        NewSlotUpgradePurchased.Raise();
        StopSellingSlotsIfNoneLeft();
    } else if (bonus->Type() == UpgradeType::NewItem) {
        NewItemUpgradePurchased.Raise();
    }
}

void UpgradeController::OnAllSlotsFilled() {
    if (buyItemButton) buyItemButton->ToggleBuyButtonInteractibility(false);
}

void UpgradeController::OnSlotEmptied() {
    // This is only a request: the view ignores it while the player cannot afford the piece.
    if (buyItemButton) buyItemButton->ToggleBuyButtonInteractibility(true);
}

void UpgradeController::StopSellingSlotsIfNoneLeft() {
    if (buySlotButton && MergeSaveController::Instance()->AllSlotsUnlocked())
        buySlotButton->ToggleBuyButtonInteractibility(false);
}

}  // namespace game
