/*
 * Binds the fields of a pet's catalogue entry to their names in the data, and finds the pet's
 * prefab through PetController, which keeps the prefabs by type.
 */
#include "game/meta/pets/pet_data.h"

#include "engine/ui/ui.h"
#include "game/meta/pets/pet_controller.h"

namespace game {

void PetData::Describe(Type<PetData>& type) {
    type.Required("PetId", &PetData::PetId)
        .Required("PetIcon", &PetData::PetIcon)
        .Required("PetType", &PetData::PetType)
        .Required("Power", &PetData::Power)
        .Required("FireRate", &PetData::FireRate)
        .Required("Range", &PetData::Range)
        .Field("RequiredLevelToUnlock", &PetData::RequiredLevelToUnlock)
        .Field("PurchaseType", &PetData::PurchaseType)
        .Field("Price", &PetData::Price);
}

const Template<PetBehaviour>& PetData::PetPrefab() const {
    // The lookup uses map::at, which throws for a type that has no prefab.
    return PetController::Instance()->GetPetPrefab(PetType);
}

void PetDataContainer::Describe(Type<PetDataContainer>& type) {
    // PetController reads this order as progress, so moving an entry changes which pet comes next.
    type.Field("AllPetData", &PetDataContainer::AllPetData);
}

}  // namespace game
