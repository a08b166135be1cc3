/*
 * Describes the authored ability record and derives from it the upgrade bonus, the row of a run
 * level and the effect text. Row lookups go through `ClampLevel`, which needs at least one row;
 * `CheckRows` throws for an empty list.
 */
#include "game/combat/abilities/weapon_ability_data.h"

#include <fmt/core.h>

#include "engine/ui/graphics/sprite.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/shell/state/player_data.h"

namespace game {

void AbilityStats::Describe(Type<AbilityStats>& type) {
    type.Field("DamageMultiplier", &AbilityStats::DamageMultiplier)
        .Field("Range", &AbilityStats::Range)
        .Field("Duration", &AbilityStats::Duration)
        .Field("SpecialEffectValue", &AbilityStats::SpecialEffectValue)
        .Field("BulletPrefab", &AbilityStats::BulletPrefab);
}

void WeaponAbilityData::Describe(Type<WeaponAbilityData>& description) {
    description.Required("type", &WeaponAbilityData::type)
        .Field("abilityName", &WeaponAbilityData::abilityName)
        .Field("specialEffectDescription", &WeaponAbilityData::specialEffectDescription)
        .Field("icon", &WeaponAbilityData::icon)
        .Field("color", &WeaponAbilityData::color)
        .Field("upgradeInterval", &WeaponAbilityData::upgradeInterval)
        .Field("isContinuous", &WeaponAbilityData::isContinuous)
        .Required("abilityStatsList", &WeaponAbilityData::abilityStatsList)
        .Check(&WeaponAbilityData::CheckRows);
}

// With an interval of 0.25 and 3 upgrades bought, the bonus is 0.75.
float WeaponAbilityData::UpgradeBonus() const {
    return upgradeInterval * float(PlayerData::GetAbilityUpgradeLevel(type));
}

// With 3 rows, 5 becomes 2 and -1 becomes 0. An empty list would also give 0, which is no valid
// index there.
int WeaponAbilityData::ClampLevel(int levelIndex) const {
    return std::max(std::min(levelIndex, int(abilityStatsList.size()) - 1), 0);
}

// "Slows by ?%" with a special value of 2.5 reads "Slows by 2.5%". Since each "?" is replaced, a
// description cannot show a literal one.
std::string WeaponAbilityData::EffectText(int levelIndex) const {
    const std::string value = fmt::format("{}", StatsAt(levelIndex).SpecialEffectValue);
    std::string text;
    for (const char letter : specialEffectDescription) text += letter == '?' ? value : std::string{letter};
    return text;
}

void WeaponAbilityData::CheckRows() const {
    if (abilityStatsList.empty()) throw std::invalid_argument("an ability needs at least one row");
}

}  // namespace game
