/*
 * Fills in one stat row: the texts change at once, while the two sliders approach stored targets
 * frame by frame.
 */
#include "game/merge/armory/weapon_stat_row.h"

#include "engine/core/text.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace game {

namespace {

constexpr float GlideRate = 5;  ///< Share of the remaining way, a second.

void Glide(Slider& slider, float target) {
    // The clamp keeps a long frame from overshooting. A frame of 0.02 s covers 10% of the
    // remaining way, and one of 0.2 s or more lands on the target.
    slider.SetValue(slider.Value() + (target - slider.Value()) * Clamp01(Time::Delta() * GlideRate));
}

}  // namespace

void WeaponStatRow::Describe(Type<WeaponStatRow>& type) {
    type.Required("valueText", &WeaponStatRow::valueText)
        .Required("changeValueText", &WeaponStatRow::changeValueText)
        .Required("slider", &WeaponStatRow::slider)
        .Required("upgradedSlider", &WeaponStatRow::upgradedSlider);
}

void WeaponStatRow::Show(const Stat& stat) {
    const float change = stat.current - stat.base * stat.baseWeight;
    valueText->SetText(FormatDecimal(stat.current, 1));
    changeValueText->SetText(change > 0 ? "+" + FormatDecimal(change, 1) : "");

    // A maximum of zero gives empty bars instead of a division by zero. Base 20, parts 10 and
    // maximum 40 give 0.5 and 0.75.
    const auto share = [&stat](float value) { return stat.maximum > 0 ? value / stat.maximum : 0; };
    _sliderProgress = share(stat.base);
    _sliderUpgradedProgress = share(stat.base + stat.partBonus);
}

void WeaponStatRow::UpdateSliders() {
    Glide(*slider, _sliderProgress);
    Glide(*upgradedSlider, _sliderUpgradedProgress);
}

}  // namespace game
