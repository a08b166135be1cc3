#pragma once

#include <memory>
#include <vector>

#include "game/combat/abilities/weapon_ability_data.h"

namespace game {

/// An ability on a roulette, at the level that it has reached in this run.
class WeaponAbilityBehaviour {
public:
    WeaponAbilityBehaviour(Asset<WeaponAbilityData> data, int levelIndex)
        : _data(std::move(data)), _levelIndex(levelIndex) {}

    const Asset<WeaponAbilityData>& AbilityData() const { return _data; }
    AbilityType Type() const { return _data->type; }
    int CurrentLevelIndex() const { return _levelIndex; }
    /// Kept within the rows.
    void SetCurrentLevelIndex(int index) { _levelIndex = _data->ClampLevel(index); }
    const game::AbilityStats& AbilityStats() const { return _data->StatsAt(_levelIndex); }

    // The row's values with the upgrades bought so far.

    float DamageMultiplier() const { return AbilityStats().DamageMultiplier + _data->UpgradeBonus(); }
    float Range() const { return AbilityStats().Range + _data->UpgradeBonus(); }
    float Duration() const { return AbilityStats().Duration + _data->UpgradeBonus(); }

    /// True when it is continuous and its shot really is a beam. Any other is fired shot by shot.
    bool IsBeam() const;
    /// What `RunnerConfig::FireRateMultiplier` becomes when this ability activates.
    float FireRateMultiplier() const { return Type() == AbilityType::Frenzy ? AbilityStats().SpecialEffectValue : 1; }

private:
    Asset<WeaponAbilityData> _data;
    int _levelIndex;
};

/// The segment, the roulette, the gun and its beam all share the one instance.
using AbilityRef = std::shared_ptr<WeaponAbilityBehaviour>;

/// A new ability from the registry. A type that is missing or black-listed gives `Default` at level index 0.
AbilityRef MakeAbility(AbilityType type, int levelIndex = 0);

/// What a weapon starts with: `abilities` with `Default` in place of the black-listed, or one `Default` for none.
std::vector<AbilityRef> UsableAbilities(std::vector<AbilityRef> abilities);

}  // namespace game
