#include "game/shell/state/economy_controller.h"

#include "game/monetisation/analytics/anal_controller.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/state/player_data.h"

namespace game {
namespace {

constexpr float AbilityUpgradeBasePrice = 150;
constexpr int MaxLootRoll = 4;

}  // namespace

void EconomyController::Describe(Type<EconomyController>& type) {
    type.Required("mergeItemBasePrice", &EconomyController::mergeItemBasePrice);
}

int EconomyController::CalculateMergeItemPrice() const {
    return CalculateMergeItemPrice(PlayerData::PurchasedMergeItemCount());
}

int EconomyController::CalculateMergeItemPrice(int purchaseIndex) const {
    return TruncateToInt(mergeItemBasePrice * (std::max(purchaseIndex, 0) + 1.0));
}

bool EconomyController::CanBuyMergeItem() const {
    return PlayerData::PlayerMoney() >= CalculateMergeItemPrice();
}

void EconomyController::MergeItemBought() {
    const int price = CalculateMergeItemPrice();
    PlayerData::SetPurchasedMergeItemCount(SaturatingAdd(PlayerData::PurchasedMergeItemCount(), 1));
    PlayerData::AddMoney(-price);
    AnalController::ReportMoneySpent(price, "Core", "MergeItem");
}

int EconomyController::GetAbilityUpgradePrice(int lvl) const {
    return TruncateToInt(PlayerData::UpgradeIncomeBonus() * AbilityUpgradeBasePrice * (float(lvl) + 1));
}

int EconomyController::GetMoneyLootPrice() {
    const float roll = float(Random::Range(1, MaxLootRoll + 1));
    const float growth = std::log(float(LevelBehaviour::LevelInPlay()) + 2);
    return CeilToInt(roll * growth * PlayerData::LootIncomeMultiplier());
}

}  // namespace game
