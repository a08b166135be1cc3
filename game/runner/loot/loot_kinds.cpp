/*
 * Supplies what each kind of loot does beyond the shared drop and pickup. The Initialize overrides
 * call the base first, which starts the drop, then prepare what is on show; Pay is reached through
 * the base's GetCollected, which lets it run once.
 */
#include "game/runner/loot/loot_kinds.h"

#include "engine/tween/tween.h"
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/runner_config.h"

namespace game {

namespace {

constexpr float RailX = -5.5f;
constexpr float RailY = 0.5f;
constexpr float ThrowDistance = 15;
constexpr float ThrowHeight = 3;
constexpr float ThrowTime = 0.8f;

}  // namespace

void MoneyLootBehaviour::Describe(Type<MoneyLootBehaviour>& type) {
    type.Base<LootBehaviour>().Required("money", &MoneyLootBehaviour::money);
}

void MoneyLootBehaviour::Initialize() {
    LootBehaviour::Initialize();
    money->Initialize(EconomyController::GetMoneyLootPrice());
    money->Activate();
}

void MoneyLootBehaviour::Pay() {
    money->Collect();
}

void DoubleShootLootBehaviour::Pay() {
    RunnerConfig::ActivateDoubleShoot();
}

void NewWeaponLootBehaviour::Describe(Type<NewWeaponLootBehaviour>& type) {
    type.Base<LootBehaviour>().Required("weaponPrefab", &NewWeaponLootBehaviour::weaponPrefab);
}

void NewWeaponLootBehaviour::SpawnWeaponAndSendToRail() {
    const Vec3 from = Object().Position();
    const Ref<RangedWeaponBehaviour> weapon = weaponPrefab.Instantiate(from, Quat{}, SceneController::LevelRoot());
    // The landing point has a fixed x and y and lies ahead of the loot: from z 40 the weapon lands
    // at z 55.
    tween::Jump(weapon->Object(), {RailX, RailY, from.z + ThrowDistance}, ThrowHeight, 1, ThrowTime);
    WeaponMovedToRail.Raise(*weapon);
}

void BulletLootBehaviour::Describe(Type<BulletLootBehaviour>& type) {
    type.Base<LootBehaviour>()
        .Field("renderers", &BulletLootBehaviour::renderers)
        .Field("blacklist", &BulletLootBehaviour::blacklist);
}

void BulletLootBehaviour::Initialize() {
    LootBehaviour::Initialize();
    std::vector<ProjectileType> allowed = EnumValues<ProjectileType>();
    for (const ProjectileType banned : blacklist) std::erase(allowed, banned);
    // Picked here and not in Pay, so that the shot on show is the one announced. With every type
    // banned, nothing is shown or announced.
    if (!allowed.empty()) _type = Random::Pick(allowed);

    // Initialize runs at each enable and may pick another type than last time, so the earlier
    // renderer has to go.
    for (const auto& [type, renderer] : renderers) renderer->SetActive(false);
    if (_type && renderers.contains(*_type)) renderers.at(*_type)->SetActive(true);
}

void BulletLootBehaviour::Pay() {
    if (_type) BulletCollected.Raise(*_type);
}

}  // namespace game
