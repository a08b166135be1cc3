/*
 * Turns a gate's type and value into its label, its number text and its effect on the run.
 * ApplyGateEffect sends the value to RunnerConfig or YearItemData; weapon gates and bonuses also
 * spin the player and float a text, and money adds an icon and a particle effect. The switches
 * have no default, and a value outside the enum falls through to Refuse.
 */
#include "game/runner/gates/gate_effects.h"

#include <stdexcept>

#include "framework/pool/vfx_controller.h"
#include "framework/services/floating_text.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"

namespace game {

namespace {

constexpr Color GainColor{0, 1, 0, 1};
constexpr Color LossColor{1, 0, 0, 1};
constexpr Color ExtraGunColor = Color::Hex(0xFFEB04);

// Being noreturn, it lets GateLabel end without a return value.
[[noreturn]] void Refuse(GateType type) {
    throw std::out_of_range("no gate type " + EnumName(type));
}

void Celebrate(const std::string& text, Color color, Vec3 position) {
    RunnerConfig::ActivatePlayerSpinAnimation();
    FloatingTextController::Instance()->PlayAnimation(text, position, color);
}

void AddBonus(float& bonus, const char* name, float value, Vec3 position) {
    // The bonus is a reference into RunnerConfig, so this adds to what earlier gates gave. A power
    // gate of 2.5 floats "+2.5 POWER!" in green; 0 or less shows in red.
    bonus += value;
    Celebrate(fmt::format("{} {}!", GateValueText(value), name), value > 0 ? GainColor : LossColor, position);
}

void Pay(int amount, Vec3 position) {
    RunnerConfig::OnMoneyGateCollected(amount);
    // The format writes the sign itself: 50 gives "+50".
    FloatingTextController::Instance()->PlayAnimation(fmt::format("{:+}", amount), position, GainColor,
                                                      AssetController::Instance()->MoneyIcon);
    VfxController::Play(Vfx::Money, position);
}

}  // namespace

std::string GateLabel(GateType type) {
    switch (type) {
        case GateType::DoubleShoot: return "DUAL WEAPON";
        case GateType::FireRate: return "FIRE RATE";
        case GateType::Power: return "POWER";
        case GateType::Range: return "FIRE RANGE";
        case GateType::Year: return "YEAR";
        case GateType::TripleShoot: return "TRIPLE WEAPON";
        case GateType::AbilitySelection: return "SKILL";
        case GateType::Money: return "MONEY";
    }
    Refuse(type);
}

std::string GateValueText(float value) {
    // A negative number brings its own minus sign, and 0 gets none.
    return (value > 0 ? "+" : "") + FormatDecimal(value, 1);
}

void ApplyGateEffect(GateType type, float value, Vec3 position) {
    // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2. Years, abilities and money use it, while
    // the bonuses keep their fraction.
    const int whole = TruncateToInt(value);
    switch (type) {
        case GateType::DoubleShoot:
            RunnerConfig::ActivateDoubleShoot();
            return Celebrate("DOUBLE GUN!", ExtraGunColor, position);
        case GateType::TripleShoot:
            RunnerConfig::ActivateTripleShoot();
            return Celebrate("TRIPLE GUN!", ExtraGunColor, position);
        case GateType::FireRate: return AddBonus(RunnerConfig::GateBonusFireRate(), "FIRE RATE", value, position);
        case GateType::Power: return AddBonus(RunnerConfig::GateBonusPower(), "POWER", value, position);
        case GateType::Range: return AddBonus(RunnerConfig::GateBonusRange(), "RANGE", value, position);
        case GateType::Year:
            // Adds to the years already won and stops at the integer's limit instead of
            // overflowing.
            YearItemData::SetBonusYears(SaturatingAdd(YearItemData::BonusYears(), whole));
            return RunnerConfig::ActivatePlayerSpinAnimation();
        case GateType::AbilitySelection: return RunnerConfig::ActivateAbilitySelection(whole);
        case GateType::Money: return Pay(whole, position);
    }
    Refuse(type);
}

}  // namespace game
