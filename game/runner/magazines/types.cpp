/*
 * Registers the component types of the magazines, the collector with its rockets, and the side
 * belt in a single call.
 */
#include "game/runner/magazines/types.h"

#include "game/runner/magazines/collectable_magazine_behaviour.h"
#include "game/runner/magazines/collector_behaviour.h"
#include "game/runner/magazines/side_belt_behaviour.h"

namespace game {

void RegisterMagazineTypes(TypeRegistry& types) {
    types.Add<CollectableMagazineBehaviour, CollectorBehaviour, GateRocketBehaviour, SideBeltBehaviour>();
}

}  // namespace game
