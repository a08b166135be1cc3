/*
 * Adds the filming stage, the stat table and the controller and view of each unlock popup to the
 * type registry in one call, each controller together with its view.
 */
#include "game/shell/unlocks/types.h"

#include "game/shell/unlocks/new_charm_popup_controller.h"
#include "game/shell/unlocks/new_part_popup_controller.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"
#include "game/shell/unlocks/recording_area.h"
#include "game/shell/unlocks/stat_comparison.h"

namespace game {

void RegisterUnlockTypes(TypeRegistry& types) {
    types.Add<RecordingArea, StatComparison>();
    types.Add<NewCharmPopupController, NewCharmPopupView>();
    types.Add<NewPartPopupController, NewPartPopupView>();
    types.Add<NewWeaponPopupController, NewWeaponPopupView>();
}

}  // namespace game
