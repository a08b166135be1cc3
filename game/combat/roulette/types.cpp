/*
 * Registers the wheel, its segments, its ring of lights and the single bulb, with their headers
 * included here to spare the caller.
 */
#include "game/combat/roulette/types.h"

#include "game/combat/roulette/ability_roulette_segment_behaviour.h"
#include "game/combat/roulette/roulette_lights_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"

namespace game {

void RegisterRouletteTypes(TypeRegistry& types) {
    types.Add<WeaponAbilityRouletteBehaviour, AbilityRouletteSegmentBehaviour, RouletteLightsBehaviour,
              RouletteLightBehaviour>();
}

}  // namespace game
