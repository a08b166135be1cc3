/*
 * Adds the armory's component classes to a type registry, as one step of the registration at
 * startup.
 */
#include "game/merge/armory/types.h"

#include "game/merge/armory/armory_behaviour.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/merge/armory/weapon_stat_row.h"

namespace game {

void RegisterArmoryTypes(TypeRegistry& types) {
    types.Add<ArmoryBehaviour, WeaponInventoryPanelController, WeaponInventoryPanelView, WeaponStatRow>();
}

}  // namespace game
