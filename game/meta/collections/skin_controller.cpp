/*
 * Looks skins up in the catalogue asset and keeps, for each gun type, the ids of the skins it
 * owns. Ownership is read from saved data at each query and written back whole, so the object
 * holds no copy that could go stale. Equipping checks ownership first, then stores the id in
 * PlayerData and tells listeners.
 */
#include "game/meta/collections/skin_controller.h"

#include <algorithm>

#include "framework/saved/saved.h"
#include "game/meta/collections/catalogue.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr auto UnlockedKey = "UnlockedSkins";

bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void SkinController::Describe(Type<SkinController>& type) {
    type.Required("skinDataContainer", &SkinController::skinDataContainer);
}

void SkinController::OnEnable() {
    SkinIdsByGun skins = UnlockedSkins();
    for (const WeaponTypes gun : EnumValues<WeaponTypes>()) {
        // The subscript creates the list of a gun that has none yet. The check keeps a later start
        // from adding the default id again.
        if (!Holds(skins[gun], DefaultSkinId)) skins[gun].push_back(DefaultSkinId);
    }
    SetUnlockedSkins(skins);
}

SkinController::SkinIdsByGun SkinController::UnlockedSkins() {
    return Saved::Read<SkinIdsByGun>(UnlockedKey);
}

void SkinController::SetUnlockedSkins(const SkinIdsByGun& skins) {
    Saved::Write(UnlockedKey, skins);
}

Asset<SkinData> SkinController::GetSkinData(SkinType skinType) const {
    return FindItem(Skins(), &SkinData::type, skinType);
}

Asset<SkinData> SkinController::GetSkinById(int id) const {
    return FindItem(Skins(), &SkinData::skinId, id);
}

Asset<SkinData> SkinController::GetEquippedSkin(WeaponTypes weaponType) const {
    const Asset<SkinData> skin = GetSkinById(PlayerData::EquippedSkinIds()[weaponType]);
    // An equipped id that is not in the catalogue falls back to the default skin.
    return skin ? skin : GetSkinById(DefaultSkinId);
}

Asset<SkinData> SkinController::GetRandomLockedSkin() const {
    // A gun without an entry gives an empty list here, so the whole catalogue counts as locked.
    // Only the temporary map gains the entry; nothing is saved.
    const std::vector<int> owned = UnlockedSkins()[PlayerData::EquippedWeaponType()];
    std::vector<Asset<SkinData>> locked = Skins();
    std::erase_if(locked, [&](const Asset<SkinData>& skin) { return Holds(owned, skin->skinId); });
    return locked.empty() ? nullptr : Random::Pick(locked);
}

bool SkinController::IsUnlocked(WeaponTypes weaponType, int id) const {
    return Holds(UnlockedSkins()[weaponType], id);
}

bool SkinController::IsUnlocked(WeaponTypes weaponType, SkinType skinType) const {
    const Asset<SkinData> skin = GetSkinData(skinType);
    return skin && IsUnlocked(weaponType, skin->skinId);
}

void SkinController::UnlockSkin(WeaponTypes weaponType, int skinID) {
    const Asset<SkinData> skin = GetSkinById(skinID);
    // An unknown id ends here, before anything is saved or reported.
    if (!skin) return;
    SkinIdsByGun skins = UnlockedSkins();
    skins[weaponType].push_back(skinID);
    SetUnlockedSkins(skins);
    AnalController::ReportSkinUnlocked(skin->type);
}

void SkinController::EquipSkin(WeaponTypes weaponType, int skinID) {
    // Ownership comes before the catalogue search, so an id that is neither owned nor known logs
    // the first message.
    if (!IsUnlocked(weaponType, skinID)) {
        return Log::Error("Skin with ID {} is not unlocked for weapon type {}", skinID, EnumName(weaponType));
    }
    const Asset<SkinData> skin = GetSkinById(skinID);
    if (!skin) return Log::Error("Skin with ID {} not found", skinID);

    // A copy of the whole map is changed and handed back, which leaves the skins of the other guns
    // as they were.
    auto equipped = PlayerData::EquippedSkinIds();
    equipped[weaponType] = skinID;
    PlayerData::SetEquippedSkinIds(equipped);
    // Raised last, after PlayerData has been given the new id.
    ActiveSkinChanged.Raise(weaponType, skin);
}

}  // namespace game
