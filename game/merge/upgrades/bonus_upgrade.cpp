/*
 * Turns a change of level into a change of a run bonus or of the added years.
 * BasicUpgrade::SetLevel passes OnLevelChanged the difference, which is added to the running
 * total, so a lowered level takes its share back. The two grid types change no total here;
 * UpgradeController reacts to their LevelChanged event.
 */
#include "game/merge/upgrades/bonus_upgrade.h"

#include "game/merge/grid/merge_save_controller.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"

namespace game {

void BonusUpgrade::Describe(engine::Type<BonusUpgrade>& description) {
    description.Base<BasicUpgrade>()
        .Required("type", &BonusUpgrade::type)
        .Field("bonusPerLevel", &BonusUpgrade::bonusPerLevel);
}

bool BonusUpgrade::IsMaxLevel() const {
    return BasicUpgrade::IsMaxLevel() ||
           (type == UpgradeType::NewSlot && MergeSaveController::Instance()->AllSlotsUnlocked());
}

void BonusUpgrade::OnLevelChanged(int levelChange) {
    using Run = RunnerConfig;
    const float bonus = bonusPerLevel * float(levelChange);
    switch (type) {
        case UpgradeType::FireRate: return Run::SetUpgradedFireRateBonus(Run::UpgradedFireRateBonus() + bonus);
        case UpgradeType::FireRange: return Run::SetUpgradedFireRangeBonus(Run::UpgradedFireRangeBonus() + bonus);
        case UpgradeType::Power: return Run::SetUpgradedPowerBonus(Run::UpgradedPowerBonus() + bonus);
        case UpgradeType::Income: return Run::SetUpgradedIncomeBonus(Run::UpgradedIncomeBonus() + bonus);
        case UpgradeType::Year:
            // The years per level lose their fraction before the multiplication: 1.5 per level
            // over 2 levels adds 2 years, not 3.
            return YearItemData::SetAddedYears(YearItemData::AddedYears() + levelChange * TruncateToInt(bonusPerLevel));
        case UpgradeType::NewItem:
        case UpgradeType::NewSlot: return;
    }
}

}  // namespace game
