/*
 * Adds four state types to the registry in one call, so the caller need not include their headers.
 */
#include "game/shell/state/types.h"

#include "game/shell/state/asset_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/factory.h"
#include "game/shell/state/framework_link.h"

namespace game {

void RegisterStateTypes(TypeRegistry& types) {
    types.Add<AssetController, EconomyController, Factory, FrameworkLink>();
}

}  // namespace game
