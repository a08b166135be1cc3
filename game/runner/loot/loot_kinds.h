#pragma once

#include <optional>
#include <vector>

#include "game/combat/projectiles/projectile_type.h"
#include "game/runner/loot/loot_behaviour.h"

namespace game {

class CollectibleMoneyBehaviour;
class RangedWeaponBehaviour;

/// A money pickup at the level's loot price.
class MoneyLootBehaviour : public LootBehaviour {
public:
    static void Describe(Type<MoneyLootBehaviour>& type);

    void Initialize() override;

private:
    void Pay() override;

    Ref<CollectibleMoneyBehaviour> money;
};

/// A second gun.
class DoubleShootLootBehaviour : public LootBehaviour {
private:
    void Pay() override;
};

/// A token whose only effect is `LootBehaviour::Collected`.
class LevelUpgradeLootBehaviour : public LootBehaviour {
private:
    void Pay() override {}
};

/// Throws a weapon ahead, onto the side rail.
class NewWeaponLootBehaviour : public LootBehaviour {
public:
    /// As the throw begins.
    static inline StaticEvent<RangedWeaponBehaviour&> WeaponMovedToRail;

    static void Describe(Type<NewWeaponLootBehaviour>& type);

private:
    void Pay() override { SpawnWeaponAndSendToRail(); }
    void SpawnWeaponAndSendToRail();

    Template<RangedWeaponBehaviour> weaponPrefab;
};

/// Shows a random kind of shot, and announces it when collected.
class BulletLootBehaviour : public LootBehaviour {
public:
    static inline StaticEvent<ProjectileType> BulletCollected;

    static void Describe(Type<BulletLootBehaviour>& type);

    void Initialize() override;

private:
    void Pay() override;

    std::map<ProjectileType, Ref<SceneObject>> renderers;
    std::vector<ProjectileType> blacklist;

    std::optional<ProjectileType> _type;  ///< Empty when every type is blacklisted.
};

}  // namespace game
