/*
 * Registers the loot components in one call. LootBehaviour itself is absent from the list: its Pay
 * is pure virtual, so only the concrete kinds can be created.
 */
#include "game/runner/loot/types.h"

#include "game/runner/loot/chest_behaviour.h"
#include "game/runner/loot/collectable_weapon_part_behaviour.h"
#include "game/runner/loot/loot_box_behaviour.h"
#include "game/runner/loot/loot_kinds.h"
#include "game/runner/loot/shattered.h"

namespace game {

void RegisterLootTypes(TypeRegistry& types) {
    types.Add<BulletLootBehaviour, ChestBehaviour, CollectableWeaponPartBehaviour, DoubleShootLootBehaviour,
              LevelUpgradeLootBehaviour, LootBoxBehaviour, MoneyLootBehaviour, NewWeaponLootBehaviour, Shattered>();
}

}  // namespace game
