/*
 * Adds the gun preview's component types to a type registry, so that they are registered together
 * in one call.
 */
#include "game/merge/preview/types.h"

#include "game/merge/preview/drag_and_rotate.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/merge/preview/weapon_stats_indicator_element.h"

namespace game {

void RegisterGunPreviewTypes(TypeRegistry& types) {
    types.Add<DragAndRotate, GunPreviewBehaviour, WeaponStatsIndicatorElement>();
}

}  // namespace game
