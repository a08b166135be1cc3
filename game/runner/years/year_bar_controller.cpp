/*
 * Turns the player's years into the values that the year bar shows. Open subscribes Refresh to the
 * changes of years and gun, Refresh writes the model from two neighbouring rows of the year table,
 * and Close ends the subscriptions. Open and Refresh both need a row that has another after it.
 */
#include "game/runner/years/year_bar_controller.h"

#include "engine/ui/graphics/sprite.h"
#include "game/runner/years/year_bar_view.h"
#include "game/shell/state/year_item_data.h"

namespace game {

namespace {

/// The current gun's row of the year table, if another follows it.
std::optional<std::size_t> RowWithNextGun() {
    // Adding to the row instead of subtracting from the size keeps an empty table from wrapping
    // the unsigned number.
    for (std::size_t row = 0; row + 1 < YearItemData::YearItems.size(); ++row) {
        if (YearItemData::YearItems[row].YearItemType == YearItemData::CurrentYearItem().Value()) return row;
    }
    return std::nullopt;
}

}  // namespace

void YearBarController::Describe(Type<YearBarController>& type) {
    type.Base<UiController>().Required("yearItems", &YearBarController::yearItems);
}

void YearBarController::Open() {
    if (_following || !RowWithNextGun()) return;
    _following = true;
    YearItemData::AddedYearsChanged.Subscribe(this, &YearBarController::Refresh);
    YearItemData::BonusYearsChanged.Subscribe(this, &YearBarController::Refresh);
    YearItemData::CurrentYearItem().Subscribe(this, &YearBarController::Refresh);
    UiController::Open();
}

void YearBarController::Close() {
    _following = false;
    UiController::Close();
    YearItemData::AddedYearsChanged.Unsubscribe(this);
    YearItemData::BonusYearsChanged.Unsubscribe(this);
    YearItemData::CurrentYearItem().Unsubscribe(this);
}

Vec3 YearBarController::GetExpCollectionScreenPos() const {
    return View().IconPosition();
}

void YearBarController::Refresh() {
    const std::optional<std::size_t> row = RowWithNextGun();
    // Reaching the last gun while the bar is open ends here, and Open then does nothing as long as
    // that gun is current.
    if (!row) return Close();

    const auto [gun, from] = YearItemData::YearItems[*row];
    const int to = YearItemData::YearItems[*row + 1].YearBonus;
    const int years = YearItemData::TotalYears();
    // Throws if the gun has no icon in the map.
    Model().InstrumentIcon.SetValue(yearItems.at(gun));
    Model().CurrentYear.SetValue(years + YearItemData::Year);
    Model().NextInstrumentYear.SetValue(to + YearItemData::Year);
    Model().CurrentInstrumentYear.SetValue(from + YearItemData::Year);
    // With rows at 10 and 30, a total of 15 gives 0.25. Neighbouring rows must differ in years, or
    // this divides by zero.
    Model().Progress.SetValue(float(years - from) / float(to - from));
}

}  // namespace game
