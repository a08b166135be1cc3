#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

struct GunPartStatsBonuses;

/// The table of an unlock popup: what the item before gave, beside what the new one gives.
class StatComparison : public Component {
public:
    static void Describe(Type<StatComparison>& type);

    /// "+" and the number.
    static std::string Format(float value);

    void Show(const GunPartStatsBonuses& before, const GunPartStatsBonuses& after);

private:
    Ref<Text> oldPowerText;
    Ref<Text> newPowerText;
    Ref<Text> oldFireRateText;
    Ref<Text> newFireRateText;
    Ref<Text> oldFireRangeText;
    Ref<Text> newFireRangeText;
};

}  // namespace game
