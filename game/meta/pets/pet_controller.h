#pragma once

#include <map>
#include <vector>

#include "framework/services/singleton.h"
#include "game/meta/pets/pet_data.h"

namespace game {

/// The pet catalogue, which pets the player owns, and where working pets come from. A search that finds nothing gives
/// an empty asset.
class PetController : public Singleton<PetController> {
public:
    static inline StaticEvent<int> PetUnlocked;

    static void Describe(Type<PetController>& type);

    /// Ids, in the order they were unlocked. One may be there twice.
    static std::vector<int> UnlockedPets();
    static void SetUnlockedPets(const std::vector<int>& ids);

    const std::vector<Asset<PetData>>& Pets() const { return petDataContainer->AllPetData; }
    Asset<PetData> GetPetData(int id) const;
    Asset<PetData> GetPetData(PetType petType) const;
    /// `None` while nothing is unlocked.
    PetType LastUnlockedPetType() const;
    /// The newest pet whose level is reached, owned or not.
    Asset<PetData> GetNextPetToUnlock() const;
    Asset<PetData> GetNextLockedPet() const;

    bool IsUnlocked(int id) const;
    bool IsUnlocked(PetType petType) const;
    /// Does not equip it.
    void UnlockPet(int petId);
    /// Unlocks, reports and equips `GetNextPetToUnlock`.
    void UnlockNextPet();

    const Template<PetBehaviour>& GetPetPrefab(PetType petType) const { return PetPrefabs.at(petType); }
    /// A new pet that is already firing. It has no parent, and the caller destroys it.
    Ref<PetBehaviour> GetPet(PetType petType) const;
    Ref<PetBehaviour> GetPet(int petId) const;
    /// Empty while nothing is unlocked.
    Ref<PetBehaviour> GetLastUnlockedPet() const;

private:
    std::map<PetType, Template<PetBehaviour>> PetPrefabs;
    Asset<PetDataContainer> petDataContainer;
};

}  // namespace game
