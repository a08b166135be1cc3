/*
 * Applies a reward to the player's data and tells the player about it. The general entry point
 * picks a handler by reward type, with equipping and popups switched on, while other code can call
 * a handler directly and choose for itself. For charms, pets and skins the handler first settles
 * which item is meant, and one special argument value leaves that choice to the item's controller.
 * Only then does it unlock, equip and announce, in that order, so a refusal comes before the first
 * write.
 */
#include "game/meta/rewards/reward_controller.h"

#include "game/combat/cards/ability_unlock_popup_view_controller.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/skin_controller.h"
#include "game/meta/pets/pet_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

void Announce(std::string header, Asset<Sprite> icon, std::string buttonText) {
    UiController::OpenInfoPopup(std::move(header), std::move(icon), std::move(buttonText), true);
}

}  // namespace

void RewardController::GiveReward(const Reward& reward) {
    switch (reward.rewardType) {
        // An id of 0 or less names no charm: 4 gives charm 4, while 0 turns into `NextCharm`,
        // which the handler resolves.
        case RewardType::Charm: return GiveCharmReward(reward.charmId > 0 ? reward.charmId : NextCharm, true, true);
        case RewardType::Pet: return GivePetReward(reward.petType, true, true);
        case RewardType::Skin: return GiveSkinReward(reward.skinType, true, true);
        case RewardType::Weapon: {
            const bool named = reward.weaponType != WeaponTypes::None;
            // The next locked weapon is looked up here because `GiveWeaponReward` refuses `None`
            // instead of choosing one. If the lookup itself yields `None`, that same check logs
            // it.
            return GiveWeaponReward(named ? reward.weaponType : PlayerData::NextLockedWeapon(), true, true);
        }
        case RewardType::Ability: return GiveAbilityReward(reward.abilityType, true);
        case RewardType::Money: return GiveMoneyReward(reward.rewardAmount);
        case RewardType::SkipAds: return GiveSkipAdReward(reward.rewardAmount, true);
        case RewardType::None: return;
    }
}

void RewardController::GiveReward(RewardType type, int amount) {
    // An ability request ends here without a log entry, whereas `GiveAbilityReward` logs its
    // refusals.
    if (type != RewardType::Ability) GiveReward(Reward{type, amount});
}

void RewardController::GiveMoneyReward(int amount) {
    // Zero passes; only a negative amount is refused, so a reward can't take money away.
    if (amount < 0) return Log::Error("Cannot give negative money.");
    PlayerData::AddMoney(amount);
}

void RewardController::GiveSkipAdReward(int amount, bool showPopup) {
    if (amount < 0) return Log::Error("Cannot give negative skip ads.");
    PlayerData::AddSkipAds(amount);
    if (!showPopup) return;
    Announce(fmt::format("You've got {} skip ticket!", amount), AssetController::Instance()->SkipAdIcon, "Gimme!");
}

void RewardController::GiveCharmReward(int charmId, bool equip, bool showPopup) {
    CharmController& charms = *CharmController::Instance();
    const auto charm = charmId == NextCharm ? charms.GetNextCharmToUnlock() : charms.GetCharmDataById(charmId);
    if (!charm) return Log::Error("Cannot find charm.");
    // From here on the id comes from the charm that was found, because `charmId` may still be
    // `NextCharm`, which is -1 and no real id.
    charms.UnlockCharm(charm->CharmId);
    if (equip) PlayerData::SetEquippedCharmId(charm->CharmId);
    if (showPopup) Announce("You've got a new charm!", charm->CharmIcon(), "Sweet!!");
}

void RewardController::GivePetReward(PetType petType, bool equip, bool showPopup) {
    PetController& pets = *PetController::Instance();
    const auto pet = petType == PetType::None ? pets.GetNextLockedPet() : pets.GetPetData(petType);
    if (!pet) return Log::Error("Cannot find pet.");
    pets.UnlockPet(pet->PetId);
    if (equip) PlayerData::SetEquippedPetId(pet->PetId);
    if (showPopup) Announce("You've got a new pet!", pet->PetIcon, "Cool :)");
}

void RewardController::GiveSkinReward(SkinType skinType, bool equip, bool showPopup) {
    SkinController& skins = *SkinController::Instance();
    const auto skin = skinType == SkinType::Default ? skins.GetRandomLockedSkin() : skins.GetSkinData(skinType);
    if (!skin) return Log::Error("Cannot find skin.");
    // Read once, so that the unlock and the equip below go to the same gun.
    const WeaponTypes gun = PlayerData::EquippedWeaponType();
    skins.UnlockSkin(gun, skin->skinId);
    if (equip) skins.EquipSkin(gun, skin->skinId);
    if (showPopup) Announce("You've got a new skin!", skin->thumbnail, "Nice :)");
}

void RewardController::GiveWeaponReward(WeaponTypes weaponType, bool equip, bool showPopup) {
    if (weaponType == WeaponTypes::None) return Log::Error("Cannot find weapon.");
    // The setter takes the whole list, so the current one is fetched, extended and written back.
    std::vector<WeaponTypes> unlocked = PlayerData::UnlockedWeapons();
    unlocked.push_back(weaponType);
    PlayerData::SetUnlockedWeapons(unlocked);
    if (equip) PlayerData::SetEquippedWeaponType(weaponType);
    if (showPopup) Announce("You've got a new weapon!", AssetController::Instance()->GetWeaponIcon(weaponType), "WOW!");
}

void RewardController::GiveAbilityReward(AbilityType abilityType, bool showPopup) {
    if (abilityType == AbilityType::Default) return Log::Error("Cannot give default ability.");
    std::vector<AbilityType> unlocked = PlayerData::UnlockedAbilities();
    // An ability may stand in the list only once, so a repeat is refused before anything is
    // written or shown.
    if (std::find(unlocked.begin(), unlocked.end(), abilityType) != unlocked.end()) {
        return Log::Error("Ability already unlocked.");
    }
    unlocked.push_back(abilityType);
    PlayerData::SetUnlockedAbilities(unlocked);
    if (!showPopup) return;

    // The ability type is captured by value, so the function stays usable even if the popup calls
    // it after this method has returned.
    const auto fill = [abilityType](AbilityUnlockPopupViewController& popup) {
        popup.Model().AbilityData = AssetController::Instance()->GetWeaponAbilityData(abilityType);
        popup.Model().OnAbilityUnlockConfirmed = &UiController::CloseAbilityUnlockPopupView;
    };
    UiController::OpenAbilityUnlockPopupView({UiController::Instance().Get(), fill});
}

}  // namespace game
