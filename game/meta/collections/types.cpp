/*
 * Registers the charm controller, the skin controller and the gun skin behaviour with the given
 * type registry.
 */
#include "game/meta/collections/types.h"

#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/gun_skin_behaviour.h"
#include "game/meta/collections/skin_controller.h"

namespace game {

void RegisterCollectionTypes(TypeRegistry& types) {
    types.Add<CharmController, SkinController, GunSkinBehaviour>();
}

}  // namespace game
