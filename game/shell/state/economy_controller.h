#pragma once

#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace game {

/// What things cost and what pickups are worth. A price too large for an int stays at the largest.
class EconomyController : public Singleton<EconomyController> {
public:
    static void Describe(Type<EconomyController>& type);

    /// The price of the next merge piece, which rises with each one bought.
    int CalculateMergeItemPrice() const;
    /// The first piece ever bought has the index 0.
    int CalculateMergeItemPrice(int purchaseIndex) const;
    bool CanBuyMergeItem() const;
    /// Counts and charges one piece, without looking at the balance.
    void MergeItemBought();

    /// The price of raising an ability from level `lvl`.
    int GetAbilityUpgradePrice(int lvl) const;
    /// A random worth for one money pickup, which grows with the levels completed.
    static int GetMoneyLootPrice();

    int mergeItemBasePrice = 0;
};

}  // namespace game
