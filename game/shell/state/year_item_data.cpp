/*
 * Adds the saved years to the run's bonus years and looks up the gun that the total reaches. Both
 * year setters raise their event before they refresh that gun, so a listener to the event still
 * finds the previous one in `CurrentYearItem`.
 */
#include "game/shell/state/year_item_data.h"

#include "framework/saved/saved.h"
#include "game/shell/state/game_config.h"

namespace game {
namespace {

constexpr auto AddedYearsKey = "AddedYears";

struct Years {
    Subject<WeaponTypes> currentItem{GameConfig::StartingWeapon};
    int bonus = 0;
};
PerWorld<Years> years;

}  // namespace

int YearItemData::AddedYears() {
    return std::max(Saved::Read<int>(AddedYearsKey), 0);
}

void YearItemData::SetAddedYears(int value) {
    Saved::Write(AddedYearsKey, std::max(value, 0));
    AddedYearsChanged.Raise();
    SetToCurrentYearItem();
}

int YearItemData::BonusYears() {
    return years->bonus;
}

void YearItemData::SetBonusYears(int value) {
    years->bonus = std::max(value, 0);
    BonusYearsChanged.Raise();
    SetToCurrentYearItem();
}

int YearItemData::TotalYears() {
    return SaturatingAdd(AddedYears(), BonusYears());
}

Subject<WeaponTypes>& YearItemData::CurrentYearItem() {
    return years->currentItem;
}

void YearItemData::SetToCurrentYearItem() {
    const int total = TotalYears();
    WeaponTypes reached = YearItems.front().YearItemType;
    for (const YearItemInfo& item : YearItems) {
        // The last row that fits wins, so the table must stay in rising order. A total of 900
        // passes the rows at 0, 400 and 800 and gives `UZI`.
        if (item.YearBonus <= total) reached = item.YearItemType;
    }
    CurrentYearItem().SetValue(reached);
}

void YearItemData::SetCurrentYearToItem(WeaponTypes weaponType) {
    for (const YearItemInfo& item : YearItems) {
        // For `SAWEDSHOTGUN` this saves 401. Bonus years still count on top, so with 400 of them
        // the total of 801 makes `UZI` the current gun.
        if (item.YearItemType == weaponType) SetAddedYears(item.YearBonus + 1);
    }
}

}  // namespace game
