#pragma once

#include "game/prelude.h"

namespace game {

class WeaponPartBehaviour;

/// The numbers and the signals of a run.
class RunnerConfig {
public:
    static constexpr float BonusPowerPerLevel = 1;
    static constexpr float BonusPerFireRateGate = 0.75f;
    static constexpr float BonusPerRangeGate = 0.1f;
    static constexpr float DefaultForwardSpeed = 6;  ///< Units a second.
    static constexpr float DefaultSidewaysSpeed = 10;
    static constexpr float ConveyorSpeedModifier = 2;  ///< Change of forward speed for each unit of a conveyor's push.

    // What this run's gates have given, to read and to change: `RunnerConfig::GateBonusPower() += value`.

    static float& GateBonusPower();
    static float& GateBonusFireRate();
    static float& GateBonusRange();
    /// Set by the gun whenever an ability activates, and back to 1 when the run ends; `Clear` leaves it alone.
    static float& FireRateMultiplier();
    /// Empties the gate bonuses and the bonus years, for the next run.
    static void Clear();

    // What the upgrades between runs have given; saved.

    static float UpgradedPowerBonus();
    static void SetUpgradedPowerBonus(float value);
    static float UpgradedFireRateBonus();
    static void SetUpgradedFireRateBonus(float value);
    static float UpgradedFireRangeBonus();
    static void SetUpgradedFireRangeBonus(float value);
    static float UpgradedIncomeBonus();
    static void SetUpgradedIncomeBonus(float value);

    // A gun's stats with all bonuses. A `maxValue` of 0 or less means no cap.

    static float CalculatePowerPerHit(float baseValue, float abilityValue, float maxValue);
    /// Shots in ten seconds.
    static float CalculateFireRate(float baseValue, float maxValue);
    static float CalculateRange(float baseValue, float maxValue);

    static inline StaticEvent<> DoubleShootActivated;
    static inline StaticEvent<> TripleShootActivated;
    static inline StaticEvent<int> AbilitySelectionActivated;  ///< With the points to spend.
    static inline StaticEvent<> SpinAnimationActivated;
    static inline StaticEvent<> FillBoardActivated;
    static inline StaticEvent<> DoubleSidedMagazineActivated;
    static inline StaticEvent<> SkillGateUpgradeActivated;
    static inline StaticEvent<int> MoneyGateCollected;
    static inline StaticEvent<int> CoinBulletShot;
    static inline StaticEvent<const Template<WeaponPartBehaviour>&> WeaponPartCollected;
    static inline StaticEvent<> PowerChanged;

    static void ActivateDoubleShoot() { DoubleShootActivated.Raise(); }
    static void ActivateTripleShoot() { TripleShootActivated.Raise(); }
    static void ActivateAbilitySelection(int abilityPointCount) { AbilitySelectionActivated.Raise(abilityPointCount); }
    static void ActivatePlayerSpinAnimation() { SpinAnimationActivated.Raise(); }
    static void ActivateFillBoard() { FillBoardActivated.Raise(); }
    static void ActivateSkillGateUpgrade() { SkillGateUpgradeActivated.Raise(); }
    static void AddWeaponPart(const Template<WeaponPartBehaviour>& part) { WeaponPartCollected.Raise(part); }
    /// Saves that the player has it for good, and then tells the listeners.
    static void ActivateDoubleSidedMagazine();
    /// These two credit the money, and then tell the listeners.
    static void OnMoneyGateCollected(int amount);
    static void OnCoinBulletShot(int amount);
};

}  // namespace game
