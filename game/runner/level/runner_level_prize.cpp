// How a level chooses its end prize and hands it over.

#include "game/combat/abilities/weapon_ability_data.h"
#include "game/combat/cards/ability_selection_view_element.h"
#include "game/combat/cards/ability_unlock_popup_view_controller.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/runner/ending/high_score_behaviour.h"
#include "game/runner/level/end_prize.h"
#include "game/runner/level/runner_level_behaviour.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

template <class T>
std::vector<T> With(std::vector<T> list, T item) {
    list.push_back(item);
    return list;
}

/// `None` when no gun is left.
WeaponTypes UnlockNextGun() {
    const WeaponTypes gun = PlayerData::NextLockedWeapon();
    if (!AssetController::Instance()->GetWeaponPrefab(gun)) return WeaponTypes::None;
    PlayerData::SetUnlockedWeapons(With(PlayerData::UnlockedWeapons(), gun));
    AnalController::ReportGunUnlocked(gun);
    return gun;
}

}  // namespace

std::vector<Asset<WeaponAbilityData>> AbilitiesLeftToWin() {
    const AssetController& assets = *AssetController::Instance();
    const std::vector<AbilityType> unlocked = PlayerData::UnlockedAbilities();
    std::vector<Asset<WeaponAbilityData>> left;
    for (const auto& [type, entry] : assets.abilities) {
        // Also where the tuning leaves it out of the abilities a player starts with.
        if (type == AbilityType::Default) continue;
        const Asset<WeaponAbilityData> data = assets.GetWeaponAbilityData(type);
        if (data && std::find(unlocked.begin(), unlocked.end(), type) == unlocked.end()) left.push_back(data);
    }
    return left;
}

void RunnerLevelBehaviour::SetEndPrize() {
    const auto left = AbilitiesLeftToWin();
    _reward = left.empty() ? Asset<WeaponAbilityData>{} : left.front();
    if (!_reward) return endPrizeParent->SetActive(false);
    abilityCardPrize->Init(0, _reward, false, false);
    _isShowingRewardFirstTime = _reward->type != PlayerData::LastShowedRewardAbilityType();
}

void RunnerLevelBehaviour::OnPlayerFinished(bool success) {
    if (!_isUnderWay) return;
    EndRun();
    if (!success || !_reward) return CompleteLevel(success, LevelCompletionTypes::Default);
    // The prize, the level and its pay are one: all are the player's before the first popup shows, whenever the game
    // is left after it. So is the end of the record, which the end prize wipes.
    const WeaponTypes gun = GrantPrize();
    if (showHighScore) HighScoreBehaviour::SetHighScore(0);
    Count();
    PresentAbility(gun);
}

WeaponTypes RunnerLevelBehaviour::GrantPrize() {
    PlayerData::SetUnlockedAbilities(With(PlayerData::UnlockedAbilities(), _reward->type));
    AnalController::ReportAbilityUnlocked(_reward->type);
    PlayerData::SetNewAbilityToHighlight(_reward->type);
    return UnlockNextGun();
}

void RunnerLevelBehaviour::PresentAbility(WeaponTypes gun) {
    const auto fill = [this, gun](AbilityUnlockPopupViewController& popup) {
        popup.Model().AbilityData = _reward;
        popup.Model().OnAbilityUnlockConfirmed = {this, [this, gun](AbilityType) { OnAbilityUnlockConfirmed(gun); }};
    };
    UiController::OpenAbilityUnlockPopupView({this, fill});
}

void RunnerLevelBehaviour::OnAbilityUnlockConfirmed(WeaponTypes gun) {
    UiController::CloseAbilityUnlockPopupView();
    PresentGun(gun);
}

void RunnerLevelBehaviour::PresentGun(WeaponTypes gun) {
    if (gun == WeaponTypes::None) return CompleteLevel(true, LevelCompletionTypes::ReachingEndReward);
    const auto equip = [this, gun] {
        PlayerData::SetEquippedWeaponType(gun);
        PlayerData::SetNewGunToHighlight(gun);
        CompleteLevel(true, LevelCompletionTypes::ReachingEndReward);
    };
    UiController::OpenWeaponUnlockPopup(gun, {this, equip});
}

}  // namespace game
