/*
 * Puts the gate, barricade and shot multiplier components, barrels included, into the type
 * registry in a single call.
 */
#include "game/runner/gates/types.h"

#include "game/runner/gates/gate_barricade_behaviour.h"
#include "game/runner/gates/gate_behaviour.h"
#include "game/runner/gates/shot_multiplier_behaviour.h"

namespace game {

void RegisterGateTypes(TypeRegistry& types) {
    types.Add<GateBarricadeBehaviour, GateBehaviour, ShotMultiplierBehaviour, ShotMultiplierGunBarrelBehaviour>();
}

}  // namespace game
