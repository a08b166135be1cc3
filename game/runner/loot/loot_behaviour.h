#pragma once

#include <map>

#include "game/prelude.h"
#include "game/runner/player/collectable.h"

namespace engine {
class Rigidbody;
}

namespace game {

ENGINE_ENUM(LootTypes, Money = 1, LevelUpgrade, DoubleShooter, NewWeapon, Bullet);

/// What comes out of a box or a chest. It drops in when it is enabled, and pays the first time the runner touches it.
class LootBehaviour : public Component, public ICollectable {
public:
    static inline StaticEvent<LootTypes> Collected;

    static void Describe(Type<LootBehaviour>& type);

    virtual void Initialize();
    /// Shrinks it out of reach. The object stays until its level goes.
    void Dispose();
    void GetCollected() final;

    Ref<Rigidbody> GetRigidbody() const;

private:
    /// What this kind does for the runner.
    virtual void Pay() = 0;

    void OnEnable() override { Initialize(); }
    void OnDisable() override;

    Ref<Collider> trigger;
    LootTypes lootType = LootTypes::Money;

    bool _collected = false;
};

using LootTable = std::map<LootTypes, Template<LootBehaviour>>;

/// Puts loot of that type into the level. Empty when the table has none.
Ref<LootBehaviour> DropLoot(const LootTable& table, LootTypes type, Vec3 position);

}  // namespace game
