/*
 * Adds the coin burst and the manager that spawns it to a type registry.
 */
#include "game/shell/coins/types.h"

#include "game/shell/coins/moving_coins_element.h"
#include "game/shell/coins/moving_coins_manager.h"

namespace game {

void RegisterCoinTypes(TypeRegistry& types) {
    types.Add<MovingCoinsElement, MovingCoinsManager>();
}

}  // namespace game
