/*
 * Fills a table of three stats, each with an old and a new text, from two sets of bonuses. Show
 * passes every value through Format, which the part popup also uses for levels so that they look
 * the same.
 */
#include "game/shell/unlocks/stat_comparison.h"

#include "engine/core/text.h"
#include "engine/ui/ui.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"

namespace game {

void StatComparison::Describe(Type<StatComparison>& type) {
    type.Required("oldPowerText", &StatComparison::oldPowerText)
        .Required("newPowerText", &StatComparison::newPowerText)
        .Required("oldFireRateText", &StatComparison::oldFireRateText)
        .Required("newFireRateText", &StatComparison::newFireRateText)
        .Required("oldFireRangeText", &StatComparison::oldFireRangeText)
        .Required("newFireRangeText", &StatComparison::newFireRangeText);
}

// The plus sign is fixed rather than taken from the value, so this is meant for numbers from zero
// up: a level of 3 is passed as 3.0.
std::string StatComparison::Format(float value) {
    constexpr int MaxDecimals = 4;
    return "+" + FormatDecimal(value, MaxDecimals);
}

// Both columns show the values as given, not the difference between them.
void StatComparison::Show(const GunPartStatsBonuses& before, const GunPartStatsBonuses& after) {
    oldPowerText->SetText(Format(before.damageBonus));
    newPowerText->SetText(Format(after.damageBonus));
    oldFireRateText->SetText(Format(before.fireRateBonus));
    newFireRateText->SetText(Format(after.fireRateBonus));
    oldFireRangeText->SetText(Format(before.rangeBonus));
    newFireRangeText->SetText(Format(after.rangeBonus));
}

}  // namespace game
