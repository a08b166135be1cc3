/*
 * Writes the base year plus the total years into a text, at start and again whenever the added or
 * bonus years change.
 */
#include "game/runner/years/year_indicator_behaviour.h"

#include "engine/ui/text/text.h"
#include "game/shell/state/year_item_data.h"

namespace game {

void YearIndicatorBehaviour::Describe(Type<YearIndicatorBehaviour>& type) {
    type.Field("yearText", &YearIndicatorBehaviour::yearText, ".");
}

void YearIndicatorBehaviour::OnStart() {
    // Called directly, so the text is right without waiting for a change.
    UpdateText();
    YearItemData::AddedYearsChanged.Subscribe(this, &YearIndicatorBehaviour::UpdateText);
    YearItemData::BonusYearsChanged.Subscribe(this, &YearIndicatorBehaviour::UpdateText);
}

void YearIndicatorBehaviour::UpdateText() {
    yearText->SetText(std::to_string(YearItemData::Year + YearItemData::TotalYears()));
}

}  // namespace game
