/*
 * Adds the pet controller and the three pet components to the type registry; the plain data
 * structs are not added here.
 */
#include "game/meta/pets/types.h"

#include "game/meta/pets/collectable_pet_behaviour.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/meta/pets/pet_controller.h"
#include "game/meta/pets/pet_weapon_behaviour.h"

namespace game {

void RegisterPetTypes(TypeRegistry& types) {
    types.Add<PetController, PetBehaviour, PetWeaponBehaviour, CollectablePetBehaviour>();
}

}  // namespace game
