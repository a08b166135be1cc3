/*
 * Keeps the list of owned pets in saved data, searches the catalogue, and builds working pets from
 * their prefabs. The saved id list is the only record of ownership: it is read afresh for each
 * query, and UnlockPet appends to it. Several searches depend on the order of the catalogue or of
 * that list.
 */
#include "game/meta/pets/pet_controller.h"

#include <algorithm>

#include "framework/saved/saved.h"
#include "game/meta/collections/catalogue.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr auto UnlockedKey = "UnlockedPets";

}  // namespace

void PetController::Describe(Type<PetController>& type) {
    type.Required("PetPrefabs", &PetController::PetPrefabs)
        .Required("petDataContainer", &PetController::petDataContainer);
}

std::vector<int> PetController::UnlockedPets() {
    return Saved::Read<std::vector<int>>(UnlockedKey);
}

void PetController::SetUnlockedPets(const std::vector<int>& ids) {
    Saved::Write(UnlockedKey, ids);
}

Asset<PetData> PetController::GetPetData(int id) const {
    return FindItem(Pets(), &PetData::PetId, id);
}

Asset<PetData> PetController::GetPetData(PetType petType) const {
    return FindItem(Pets(), &PetData::PetType, petType);
}

PetType PetController::LastUnlockedPetType() const {
    const std::vector<int> ids = UnlockedPets();
    // UnlockPet appends, so the last id is the latest unlock. An id that the catalogue lacks gives
    // None, like an empty list.
    const Asset<PetData> pet = ids.empty() ? nullptr : GetPetData(ids.back());
    return pet ? pet->PetType : PetType::None;
}

Asset<PetData> PetController::GetNextPetToUnlock() const {
    Asset<PetData> newest;
    // Runs through the whole list without stopping, so the last match wins. With required levels
    // 0, 5 and 10 and 7 levels completed, the result is the second pet.
    for (const auto& pet : Pets()) {
        if (pet->RequiredLevelToUnlock <= PlayerData::CompletedLevelCount()) newest = pet;
    }
    return newest;
}

// Goes by ownership alone and ignores the required level, unlike GetNextPetToUnlock.
Asset<PetData> PetController::GetNextLockedPet() const {
    for (const auto& pet : Pets()) {
        if (!IsUnlocked(pet->PetId)) return pet;
    }
    return {};
}

bool PetController::IsUnlocked(int id) const {
    const std::vector<int> ids = UnlockedPets();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool PetController::IsUnlocked(PetType petType) const {
    return std::any_of(Pets().begin(), Pets().end(),
                       [&](const auto& pet) { return pet->PetType == petType && IsUnlocked(pet->PetId); });
}

void PetController::UnlockPet(int petId) {
    std::vector<int> ids = UnlockedPets();
    ids.push_back(petId);
    SetUnlockedPets(ids);
    // Raised after the write, so listeners that read the list already find the new pet.
    PetUnlocked.Raise(petId);
}

void PetController::UnlockNextPet() {
    const Asset<PetData> pet = GetNextPetToUnlock();
    if (!pet) return Log::Error("Could not unlock next pet, data is null");
    UnlockPet(pet->PetId);
    AnalController::ReportPetUnlocked(pet->PetType);
    PlayerData::SetEquippedPetId(pet->PetId);
}

Ref<PetBehaviour> PetController::GetPet(PetType petType) const {
    const Ref<PetBehaviour> pet = GetPetPrefab(petType).Instantiate();
    // The stats must be in place before ToggleFire, as the first volley uses them. A type needs
    // both a prefab and a catalogue entry to get this far.
    pet->Initialize(*GetPetData(petType));
    pet->Spawned();
    pet->ToggleFire(true);
    return pet;
}

Ref<PetBehaviour> PetController::GetPet(int petId) const {
    // The id must be in the catalogue, since the result of the search is used without a check.
    return GetPet(GetPetData(petId)->PetType);
}

Ref<PetBehaviour> PetController::GetLastUnlockedPet() const {
    const PetType petType = LastUnlockedPetType();
    return petType == PetType::None ? nullptr : GetPet(petType);
}

}  // namespace game
