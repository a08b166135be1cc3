/*
 * Shows a pet's model on a pickup and, when the player touches it, raises PetCollected with the
 * pet's type and destroys the pickup.
 */
#include "game/meta/pets/collectable_pet_behaviour.h"

#include "engine/physics/collider.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/meta/pets/pet_controller.h"

namespace game {

void CollectablePetBehaviour::Describe(Type<CollectablePetBehaviour>& type) {
    type.Required("petType", &CollectablePetBehaviour::petType)
        .Required("modelContainer", &CollectablePetBehaviour::modelContainer);
}

void CollectablePetBehaviour::OnEnable() {
    // Clears the container first, so that enabling the pickup again does not stack a second model.
    modelContainer->DestroyChildren();
    PetController::Instance()->GetPetPrefab(petType).Instantiate(modelContainer->Position(), Quat{}, modelContainer);
}

void CollectablePetBehaviour::OnTriggerEnter(Collider& other) {
    // A pickup already being destroyed is skipped, so a second contact cannot raise the event
    // twice.
    if (!other.Object().HasTag("Player") || Object().IsDestroying()) return;
    PetCollected.Raise(petType);
    Object().Destroy();
}

}  // namespace game
