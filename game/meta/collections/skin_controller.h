#pragma once

#include <map>
#include <vector>

#include "framework/services/singleton.h"
#include "game/combat/gun/weapon_types.h"
#include "game/meta/collections/skin_data.h"

namespace game {

/// The skin catalogue, and which skins each gun type owns and wears. A search that finds nothing gives an empty asset.
class SkinController : public Singleton<SkinController> {
public:
    using SkinIdsByGun = std::map<WeaponTypes, std::vector<int>>;

    static constexpr int DefaultSkinId = 0;

    static inline StaticEvent<WeaponTypes, const Asset<SkinData>&> ActiveSkinChanged;

    static void Describe(Type<SkinController>& type);

    /// Once the service is enabled, every gun type is there and owns the default skin.
    static SkinIdsByGun UnlockedSkins();
    static void SetUnlockedSkins(const SkinIdsByGun& skins);

    const std::vector<Asset<SkinData>>& Skins() const { return skinDataContainer->AllSkinData; }
    Asset<SkinData> GetSkinData(SkinType skinType) const;
    Asset<SkinData> GetSkinById(int id) const;
    Asset<SkinData> GetEquippedSkin(WeaponTypes weaponType) const;
    /// One that the equipped gun does not own.
    Asset<SkinData> GetRandomLockedSkin() const;

    bool IsUnlocked(WeaponTypes weaponType, int id) const;
    bool IsUnlocked(WeaponTypes weaponType, SkinType skinType) const;
    /// Does not equip it.
    void UnlockSkin(WeaponTypes weaponType, int skinID);
    /// Logs an error and changes nothing for a skin that is locked or unknown.
    void EquipSkin(WeaponTypes weaponType, int skinID);

private:
    void OnEnable() override;

    Asset<SkinDataContainer> skinDataContainer;
};

}  // namespace game
