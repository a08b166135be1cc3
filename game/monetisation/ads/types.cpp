/*
 * Adds the rewarded button component to the given type registry.
 */
#include "game/monetisation/ads/types.h"

#include "game/monetisation/ads/rewarded_button_element.h"

namespace game {

void RegisterAdTypes(engine::TypeRegistry& types) {
    types.Add<RewardedButtonElement>();
}

}  // namespace game
