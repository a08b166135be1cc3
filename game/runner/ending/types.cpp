/*
 * Registers the ending's behaviours, from breakables to the high score marker, with the type
 * registry that the caller passes in.
 */
#include "game/runner/ending/types.h"

#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/runner/ending/end_blocks.h"
#include "game/runner/ending/high_score_behaviour.h"

namespace game {

void RegisterEndingTypes(TypeRegistry& types) {
    types.Add<BreakableBehaviour, BreakableGroupBehaviour, CollectibleMoneyBehaviour, EndBlocksBehaviour,
              EndingChestBehaviour, HighScoreBehaviour>();
}

}  // namespace game
