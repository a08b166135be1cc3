/*
 * Works out a gun's stats from the base value passed in, the saved upgrades and the gate bonuses
 * held in memory for each world. The gate accessors hand out references, so callers change the
 * run's state in place and no event tells of it. Money collected during a run goes to `PlayerData`
 * at once, not when the run ends.
 */
#include "game/shell/state/runner_config.h"

#include "framework/saved/saved.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/year_item_data.h"

namespace game {
namespace {

constexpr auto PowerKey = "UpgradedPowerBonus";
constexpr auto FireRateKey = "UpgradedFireRateBonus";
constexpr auto FireRangeKey = "UpgradedFireRangeBonus";
constexpr auto IncomeKey = "UpgradedIncomeBonus";

struct RunBonuses {
    float power = 1;
    float fireRate = 0;
    float range = 0;
    // Scales the whole fire rate, so its neutral value is 1 and not 0.
    float fireRateMultiplier = 1;
};
PerWorld<RunBonuses> run;

float Capped(float value, float maxValue) {
    return maxValue > 0 ? std::min(value, maxValue) : value;
}

}  // namespace

float& RunnerConfig::GateBonusPower() {
    return run->power;
}

float& RunnerConfig::GateBonusFireRate() {
    return run->fireRate;
}

float& RunnerConfig::GateBonusRange() {
    return run->range;
}

float& RunnerConfig::FireRateMultiplier() {
    return run->fireRateMultiplier;
}

void RunnerConfig::Clear() {
    run->power = run->fireRate = run->range = 0;
    // Going through the setter also works out the current gun again, now from the saved years
    // alone.
    YearItemData::SetBonusYears(0);
}

float RunnerConfig::UpgradedPowerBonus() {
    return Saved::Read<float>(PowerKey);
}

void RunnerConfig::SetUpgradedPowerBonus(float value) {
    Saved::Write(PowerKey, value);
    PowerChanged.Raise();
}

float RunnerConfig::UpgradedFireRateBonus() {
    return Saved::Read<float>(FireRateKey);
}

void RunnerConfig::SetUpgradedFireRateBonus(float value) {
    Saved::Write(FireRateKey, value);
}

float RunnerConfig::UpgradedFireRangeBonus() {
    return Saved::Read<float>(FireRangeKey);
}

void RunnerConfig::SetUpgradedFireRangeBonus(float value) {
    Saved::Write(FireRangeKey, value);
}

float RunnerConfig::UpgradedIncomeBonus() {
    return Saved::Read<float>(IncomeKey);
}

void RunnerConfig::SetUpgradedIncomeBonus(float value) {
    Saved::Write(IncomeKey, value);
}

float RunnerConfig::CalculatePowerPerHit(float baseValue, float abilityValue, float maxValue) {
    // The ability scales the sum of all bonuses, and the cap comes last. With 1.5 from upgrades, a
    // base of 2, a gate bonus of 3 and an ability value of 2, the result is (1.5 + 2 + 3) * 2 =
    // 13, which a cap of 10 cuts to 10.
    return Capped((UpgradedPowerBonus() + baseValue + run->power * BonusPowerPerLevel) * abilityValue, maxValue);
}

float RunnerConfig::CalculateFireRate(float baseValue, float maxValue) {
    // Gate points count 0.75 each: 1 from upgrades, a base of 4 and 4 points give 8. A multiplier
    // of 2 makes that 16 before the cap applies, so the multiplier cannot lift the rate past it.
    const float rate = UpgradedFireRateBonus() + baseValue + run->fireRate * BonusPerFireRateGate;
    return Capped(run->fireRateMultiplier * rate, maxValue);
}

float RunnerConfig::CalculateRange(float baseValue, float maxValue) {
    return Capped(UpgradedFireRangeBonus() + baseValue + run->range * BonusPerRangeGate, maxValue);
}

void RunnerConfig::ActivateDoubleSidedMagazine() {
    PlayerData::SetPermaDoubleSidedCollectableMagazineEnabled(true);
    DoubleSidedMagazineActivated.Raise();
}

void RunnerConfig::OnMoneyGateCollected(int amount) {
    PlayerData::AddMoney(amount);
    MoneyGateCollected.Raise(amount);
}

void RunnerConfig::OnCoinBulletShot(int amount) {
    PlayerData::AddMoney(amount);
    CoinBulletShot.Raise(amount);
}

}  // namespace game
