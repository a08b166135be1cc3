#pragma once

#include "game/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// One stat of the armory's gun: its value, how far that is above the base, and two bars that glide to the base and to
/// the base with parts.
class WeaponStatRow : public Component {
public:
    struct Stat {
        float current;
        float base;
        float partBonus;
        float maximum;         ///< Where the bars are full.
        float baseWeight = 1;  ///< How much of `base` counts in `current`.
    };

    static void Describe(Type<WeaponStatRow>& type);

    void Show(const Stat& stat);

private:
    void OnFrame() override { UpdateSliders(); }
    void UpdateSliders();

    Ref<Text> valueText;
    Ref<Text> changeValueText;
    Ref<Slider> slider;
    Ref<Slider> upgradedSlider;

    float _sliderProgress = 0;
    float _sliderUpgradedProgress = 0;
};

}  // namespace game
