#pragma once

#include <vector>

#include "game/meta/collections/item_data.h"
#include "game/meta/collections/pet_type.h"
#include "game/meta/collections/purchase_type.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class PetBehaviour;

/// One pet of the catalogue.
struct PetData : ItemData {
    static void Describe(Type<PetData>& type);

    const Template<PetBehaviour>& PetPrefab() const;

    int PetId = 0;  ///< Above 0, which stands for no pet.
    Asset<Sprite> PetIcon;
    game::PetType PetType = game::PetType::None;
    int Power = 0;
    int FireRate = 0;               ///< Volleys a second.
    int Range = 0;                  ///< World units.
    int RequiredLevelToUnlock = 0;  ///< In completed levels.
    game::PurchaseType PurchaseType = game::PurchaseType::SoftCurrency1;
    int Price = 0;
};

/// The pets, in the order in which the player reaches them.
struct PetDataContainer {
    static void Describe(Type<PetDataContainer>& type);

    std::vector<Asset<PetData>> AllPetData;
};

}  // namespace game
