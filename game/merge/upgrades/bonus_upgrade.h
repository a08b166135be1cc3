#pragma once

#include "game/merge/upgrades/basic_upgrade.h"

namespace game {

ENGINE_ENUM(UpgradeType, FireRate, FireRange, Year, Power, Income, NewItem, NewSlot);

/// An upgrade whose levels add to a saved bonus. `UpgradeController` carries out the two that concern the grid.
class BonusUpgrade : public BasicUpgrade {
public:
    static void Describe(engine::Type<BonusUpgrade>& description);

    UpgradeType Type() const { return type; }
    /// New slots also end when none is locked, however the last one was opened.
    bool IsMaxLevel() const override;

private:
    void OnLevelChanged(int levelChange) override;

    UpgradeType type = UpgradeType::FireRate;
    float bonusPerLevel = 0;
};

}  // namespace game
