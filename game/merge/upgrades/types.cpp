/*
 * Adds the upgrades, their controller and the buttons and panel that sell them to the type
 * registry in one call.
 */
#include "game/merge/upgrades/types.h"

#include "game/merge/upgrades/bonus_upgrade.h"
#include "game/merge/upgrades/upgrade_controller.h"
#include "game/merge/upgrades/upgrade_element_controller.h"
#include "game/merge/upgrades/upgrade_layout_element.h"

namespace game {

void RegisterUpgradeTypes(TypeRegistry& types) {
    types.Add<BasicUpgrade, BonusUpgrade, UpgradeController, UpgradeElementController, UpgradeElementView,
              UpgradeLayoutElement>();
}

}  // namespace game
