#include "game/shell/state/asset_controller.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/render/render_texture.h"
#include "engine/ui/graphics/sprite.h"
#include "game/combat/abilities/weapon_ability_data.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/runner/ending/end_blocks.h"

namespace game {

void AssetController::Describe(Type<AssetController>& type) {
    type.Required("Rentex512", &AssetController::Rentex512)
        .Required("DoubleGunOfferSprite", &AssetController::DoubleGunOfferSprite)
        .Required("TripleGunOfferSprite", &AssetController::TripleGunOfferSprite)
        .Required("MoneyIcon", &AssetController::MoneyIcon)
        .Required("SkipAdIcon", &AssetController::SkipAdIcon)
        .Required("PopupAudioClip", &AssetController::PopupAudioClip)
        .Required("LevelEndSuccessAudioClip", &AssetController::LevelEndSuccessAudioClip)
        .Required("EndingBlocks", &AssetController::EndingBlocks)
        .Required("ShortEndingBlocks", &AssetController::ShortEndingBlocks)
        .Required("abilities", &AssetController::abilities)
        .Field("AbilityBlackList", &AssetController::AbilityBlackList)
        .Required("weapons", &AssetController::weapons)
        .Required("WeaponIcons", &AssetController::WeaponIcons)
        .Required("abilityIcons", &AssetController::abilityIcons)
        .Required("rewardIcons", &AssetController::rewardIcons);
}

Ref<GunBehaviour> AssetController::GetWeapon(WeaponTypes type) const {
    const Template<GunBehaviour> prefab = GetWeaponPrefab(type);
    return prefab ? prefab.Instantiate() : nullptr;
}

bool AssetController::IsBlackListed(AbilityType type) const {
    return std::find(AbilityBlackList.begin(), AbilityBlackList.end(), type) != AbilityBlackList.end();
}

}  // namespace game
