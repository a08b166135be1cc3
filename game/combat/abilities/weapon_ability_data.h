#pragma once

#include <string>
#include <vector>

#include "game/combat/abilities/ability_type.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class ProjectileBehaviour;

/// An ability at one of its run levels.
struct AbilityStats {
    static void Describe(Type<AbilityStats>& type);

    float DamageMultiplier = 1;
    float Range = 0;               ///< Of thrown saw blades and the ranged weapon; the gun has a range of its own.
    float Duration = 0;            ///< Seconds for which the roulette holds it.
    float SpecialEffectValue = 0;  ///< What it means is up to the shot.
    Template<ProjectileBehaviour> BulletPrefab;
};

/// The authored record of one ability.
struct WeaponAbilityData {
    static void Describe(Type<WeaponAbilityData>& description);

    /// What the upgrades bought so far add to the damage multiplier, to the range and to the duration.
    float UpgradeBonus() const;
    /// The row of a run level, or the nearest that there is.
    const AbilityStats& StatsAt(int levelIndex) const { return abilityStatsList[ClampLevel(levelIndex)]; }
    int ClampLevel(int levelIndex) const;
    /// The description with that row's special value filled in.
    std::string EffectText(int levelIndex) const;

    AbilityType type = AbilityType::Default;
    std::string abilityName;
    std::string specialEffectDescription;  ///< Each "?" stands for the special value.
    Asset<Sprite> icon;
    Color color;
    float upgradeInterval = 0;                   ///< What one bought upgrade adds.
    bool isContinuous = false;                   ///< Its shot is a beam that the gun holds.
    std::vector<AbilityStats> abilityStatsList;  ///< One row for each run level; never empty.

private:
    void CheckRows() const;
};

}  // namespace game
