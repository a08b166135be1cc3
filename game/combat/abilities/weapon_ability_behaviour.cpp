/*
 * Creates abilities from the registry and puts `Default` wherever a weapon's list holds an entry
 * it cannot use.
 */
#include "game/combat/abilities/weapon_ability_behaviour.h"

#include "game/combat/projectiles/beams/continuous_projectile_behaviour.h"
#include "game/shell/state/asset_controller.h"

namespace game {

// Judged by the row of the current level, so the answer can change when the level does. `shot` is
// tested before its object is read.
bool WeaponAbilityBehaviour::IsBeam() const {
    const Template<ProjectileBehaviour>& shot = AbilityStats().BulletPrefab;
    return _data->isContinuous && shot && shot.Object().Get<ContinuousProjectileBehaviour>();
}

AbilityRef MakeAbility(AbilityType type, int levelIndex) {
    const AssetController& assets = *AssetController::Instance();
    if (const auto data = assets.GetWeaponAbilityData(type)) {
        return std::make_shared<WeaponAbilityBehaviour>(data, levelIndex);
    }
    return std::make_shared<WeaponAbilityBehaviour>(assets.abilities.at(AbilityType::Default), 0);
}

std::vector<AbilityRef> UsableAbilities(std::vector<AbilityRef> abilities) {
    // The null entry added here fails the test in the loop and so becomes the one `Default`.
    if (abilities.empty()) abilities.emplace_back();
    for (AbilityRef& ability : abilities) {
        const bool usable =
            ability && ability->AbilityData() && !AssetController::Instance()->IsBlackListed(ability->Type());
        if (!usable) ability = MakeAbility(AbilityType::Default);
    }
    return abilities;
}

}  // namespace game
