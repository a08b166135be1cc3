#pragma once

#include "game/meta/collections/pet_type.h"
#include "game/prelude.h"

namespace game {

/// A pickup on the lane that shows a pet, and hands one of its kind to the runner who touches it.
class CollectablePetBehaviour : public Component {
public:
    static inline StaticEvent<PetType> PetCollected;

    static void Describe(Type<CollectablePetBehaviour>& type);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    PetType petType = PetType::None;
    Ref<SceneObject> modelContainer;
};

}  // namespace game
