#pragma once

#include <map>
#include <vector>

#include "framework/services/singleton.h"
#include "game/combat/abilities/ability_type.h"
#include "game/combat/gun/weapon_types.h"
#include "game/meta/rewards/reward_type.h"
#include "game/prelude.h"

namespace engine {
class RenderTexture;
class Sound;
class Sprite;
}  // namespace engine

namespace game {

class EndBlocksBehaviour;
class GunBehaviour;
struct WeaponAbilityData;

/// The authored assets that code looks up. A lookup gives an empty result for a key without an entry.
class AssetController : public Singleton<AssetController> {
public:
    static void Describe(Type<AssetController>& type);

    Template<GunBehaviour> GetWeaponPrefab(WeaponTypes type) const { return Lookup(weapons, type); }
    /// A new gun without a parent.
    Ref<GunBehaviour> GetWeapon(WeaponTypes type) const;
    Asset<Sprite> GetWeaponIcon(WeaponTypes weaponType) const { return Lookup(WeaponIcons, weaponType); }
    Asset<Sprite> GetAbilityIcon(AbilityType type) const { return Lookup(abilityIcons, type); }
    Asset<Sprite> GetRewardIcon(RewardType rewardType) const { return Lookup(rewardIcons, rewardType); }
    /// Empty also for a black-listed type.
    Asset<WeaponAbilityData> GetWeaponAbilityData(AbilityType type) const {
        return IsBlackListed(type) ? nullptr : Lookup(abilities, type);
    }
    /// True for an ability that is never handed out.
    bool IsBlackListed(AbilityType type) const;

    Asset<RenderTexture> Rentex512;  ///< Where the preview stage films the item that a popup shows.
    Asset<Sprite> DoubleGunOfferSprite;
    Asset<Sprite> TripleGunOfferSprite;
    Asset<Sprite> MoneyIcon;
    Asset<Sprite> SkipAdIcon;
    Asset<Sound> PopupAudioClip;
    Asset<Sound> LevelEndSuccessAudioClip;
    Template<EndBlocksBehaviour> EndingBlocks;
    Template<EndBlocksBehaviour> ShortEndingBlocks;             ///< Until the player has won a gun.
    std::map<AbilityType, Asset<WeaponAbilityData>> abilities;  ///< In the order in which they are won.
    std::vector<AbilityType> AbilityBlackList;

private:
    template <class Key, class Value>
    static Value Lookup(const std::map<Key, Value>& table, Key key) {
        const auto entry = table.find(key);
        return entry == table.end() ? Value{} : entry->second;
    }

    std::map<WeaponTypes, Template<GunBehaviour>> weapons;
    std::map<WeaponTypes, Asset<Sprite>> WeaponIcons;
    std::map<AbilityType, Asset<Sprite>> abilityIcons;
    std::map<RewardType, Asset<Sprite>> rewardIcons;
};

}  // namespace game
