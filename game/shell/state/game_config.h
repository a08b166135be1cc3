#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/combat/abilities/ability_type.h"
#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

namespace platform {
class RemoteConfig;
struct ConfigUpdate;
}  // namespace platform

namespace game {

/// A tuning value that can change without a new build. Call it to read it: `GameConfig::SkillGateBaseHp()`.
template <class T>
struct RemoteValue {
    const char* key;
    T defaultValue;

    /// The remote value in force. The default whenever there is none that fits, also before start-up.
    std::conditional_t<std::is_pointer_v<T>, std::string, T> operator()() const;
};

/// The game's tuning: fixed constants, and the remote values with their keys and defaults.
class GameConfig {
public:
    static constexpr WeaponTypes StartingWeapon = WeaponTypes::COLTM1911;
    static constexpr bool PetOfferEnabled = false;
    static constexpr float LootIncomeIncreaseMultiplier = 2;
    static constexpr int DoubleShootOfferLevel = 4;
    static constexpr int DoubleShootOfferInterval = 4;
    static constexpr int TripleShootOfferLevel = 8;
    static constexpr int TripleShootOfferInterval = 9;
    static constexpr int FillBoardOfferLevel = 5;
    static constexpr int FillBoardOfferInterval = 5;
    static constexpr int SkillGateOfferLevel = 12;
    static constexpr int SkillGateOfferInterval = 5;
    static constexpr int DoubleSidedMagazineOfferLevel = 9;
    static constexpr int DoubleSidedMagazineOfferInterval = 10;
    static constexpr int LootIncomeIncreaseOfferLevel = 11;
    static constexpr int LootIncomeIncreaseOfferInterval = 11;

    static constexpr auto LevelOrderRemoteKey = "level_order";
    static constexpr auto InitialAbilitiesKey = "initial_abilities";
    static constexpr auto TestFlagRemoteKey = "test_flag";
    static constexpr auto EndBlockInitialNumberBaseValueKey = "end_block_initial_number_base_value";
    static constexpr auto EndBlockInitialNumberMultiplierValueKey = "end_block_initial_number_multiplier_value";
    static constexpr auto EndBlockInitialIncreaseBaseValueKey = "end_block_initial_increase_base_value";
    static constexpr auto EndBlockInitialIncreaseMultiplierValueKey = "end_block_initial_increase_multiplier_value";
    static constexpr auto EndBlockIntervalIncreaseBaseValueKey = "end_block_interval_increase_base_value";
    static constexpr auto EndBlockIntervalIncreaseMultiplierValueKey = "end_block_interval_increase_multiplier_value";
    static constexpr auto EndBlockTutorialInitialNumberKey = "end_block_tutorial_initial_number";
    static constexpr auto EndBlockTutorialInitialIncreaseKey = "end_block_tutorial_initial_increase";
    static constexpr auto EndBlockTutorialIntervalIncreaseKey = "end_block_tutorial_interval_increase";
    static constexpr auto EndBlockLastDifficultyFactorKey = "end_block_last_difficulty_factor";
    static constexpr auto ShouldAbleToUnlockLastAbilityKey = "should_able_to_unlock_last_ability";
    static constexpr auto SkillGateBaseHpKey = "skill_gate_base_hp";
    static constexpr auto SkillGateHpGrowthFactorKey = "skill_gate_hp_growth_factor";
    static constexpr auto EndBlockDamageMultiplierKey = "end_block_damage_multiplier";
    static constexpr auto PowerBoostLevelsKey = "power_boost_levels";
    static constexpr auto LoginBonusPopupActivationLevelKey = "login_bonus_popup_activation_level";
    static constexpr auto MissionButtonActivationLevelKey = "mission_button_activation_level";
    static constexpr auto NavTabActivationLevelKey = "nav_tab_activation_level";
    static constexpr auto GunExpBarActivationLevelKey = "gun_exp_bar_activation_level";
    static constexpr auto UpgradeButtonActivationLevelKey = "upgrade_button_activation_level";
    static constexpr auto SkillReRollButtonActivationLevelKey = "skill_re_roll_button_activation_level";
    static constexpr auto SkillSelectionAtStartActivationLevelKey = "skill_selection_at_start_activation_level";
    static constexpr auto GunPartPowerBonusMultiplierKey = "gun_part_power_bonus_multiplier";
    static constexpr auto GunPartFireRateBonusMultiplierKey = "gun_part_fire_rate_bonus_multiplier";
    static constexpr auto GunPartFireRangeBonusMultiplierKey = "gun_part_fire_range_bonus_multiplier";
    static constexpr auto GunRangeMultiplierKey = "gun_range_multiplier";
    static constexpr auto GunStatIndicatorEnabledKey = "gun_stat_indicator_enabled";
    static constexpr auto DesiredMergeItemToBuyEachLevelKey = "desired_merge_item_to_buy_each_level";
    static constexpr auto RewardedMergeItemBuyButtonLevelDifKey = "rewarded_merge_item_buy_button_level_dif";
    static constexpr auto MergeItemBuyLevelIncreaseIntervalByLevelKey =
        "merge_item_buy_level_increase_interval_by_level";
    static constexpr auto MergeItemBuyMaxLevelKey = "merge_item_buy_max_level";
    static constexpr auto RewardedMergeItemOfferEnabledKey = "rewarded_merge_item_offer_enabled";
    static constexpr auto RewardedMergeItemOfferShowUpIntervalKey = "rewarded_merge_item_offer_show_up_interval";
    static constexpr auto RewardedMergeItemOfferFirstShowUpLevelKey = "rewarded_merge_item_offer_first_show_up_level";
    static constexpr auto RewardedMergeItemOfferLevelDifKey = "rewarded_merge_item_offer_level_dif";
    static constexpr auto RewardedMergeItemOfferDurationInSecondsKey = "rewarded_merge_item_offer_duration_in_seconds";

    static constexpr RemoteValue<const char*> InitialAbilities{InitialAbilitiesKey, "0,1,2,3,4"};
    static constexpr RemoteValue<bool> TestFlag{TestFlagRemoteKey, false};

    // End blocks and ability gates

    static constexpr RemoteValue<int> EndBlockInitialNumberBaseValue{EndBlockInitialNumberBaseValueKey, 50};
    static constexpr RemoteValue<int> EndBlockInitialNumberMultiplierValue{EndBlockInitialNumberMultiplierValueKey, 10};
    static constexpr RemoteValue<int> EndBlockInitialIncreaseBaseValue{EndBlockInitialIncreaseBaseValueKey, 1};
    static constexpr RemoteValue<int> EndBlockInitialIncreaseMultiplierValue{EndBlockInitialIncreaseMultiplierValueKey,
                                                                             2};
    static constexpr RemoteValue<int> EndBlockIntervalIncreaseBaseValue{EndBlockIntervalIncreaseBaseValueKey, 2};
    static constexpr RemoteValue<int> EndBlockIntervalIncreaseMultiplierValue{
        EndBlockIntervalIncreaseMultiplierValueKey, 2};
    static constexpr RemoteValue<int> EndBlockTutorialInitialNumber{EndBlockTutorialInitialNumberKey, 20};
    static constexpr RemoteValue<int> EndBlockTutorialInitialIncrease{EndBlockTutorialInitialIncreaseKey, 13};
    static constexpr RemoteValue<int> EndBlockTutorialIntervalIncrease{EndBlockTutorialIntervalIncreaseKey, 5};
    static constexpr RemoteValue<int> EndBlockLastDifficultyFactor{EndBlockLastDifficultyFactorKey, 250};
    static constexpr RemoteValue<bool> ShouldAbleToUnlockLastAbility{ShouldAbleToUnlockLastAbilityKey, false};
    static constexpr RemoteValue<float> SkillGateBaseHp{SkillGateBaseHpKey, 400};
    static constexpr RemoteValue<float> SkillGateHpGrowthFactor{SkillGateHpGrowthFactorKey, 1.1f};
    static constexpr RemoteValue<float> EndBlockDamageMultiplier{EndBlockDamageMultiplierKey, 3.5f};
    static constexpr RemoteValue<const char*> PowerBoostLevels{PowerBoostLevelsKey, "22,29,37,45,53,61,69"};

    // The completed-level counts at which features appear

    static constexpr RemoteValue<int> LoginBonusPopupActivationLevel{LoginBonusPopupActivationLevelKey, 3};
    static constexpr RemoteValue<int> MissionButtonActivationLevel{MissionButtonActivationLevelKey, 2};
    static constexpr RemoteValue<int> NavTabActivationLevel{NavTabActivationLevelKey, 5};
    static constexpr RemoteValue<int> GunExpBarActivationLevel{GunExpBarActivationLevelKey, 21};
    static constexpr RemoteValue<int> UpgradeButtonActivationLevel{UpgradeButtonActivationLevelKey, 2};
    static constexpr RemoteValue<int> SkillReRollButtonActivationLevel{SkillReRollButtonActivationLevelKey, 3};
    static constexpr RemoteValue<int> SkillSelectionAtStartActivationLevel{SkillSelectionAtStartActivationLevelKey, 1};

    // The gun

    static constexpr RemoteValue<float> GunPartPowerBonusMultiplier{GunPartPowerBonusMultiplierKey, 0.2f};
    static constexpr RemoteValue<float> GunPartFireRateBonusMultiplier{GunPartFireRateBonusMultiplierKey, 0.2f};
    static constexpr RemoteValue<float> GunPartFireRangeBonusMultiplier{GunPartFireRangeBonusMultiplierKey, 0.1f};
    static constexpr RemoteValue<float> GunRangeMultiplier{GunRangeMultiplierKey, 0.1f};
    static constexpr RemoteValue<bool> GunStatIndicatorEnabled{GunStatIndicatorEnabledKey, false};

    // Merge pieces

    static constexpr RemoteValue<int> DesiredMergeItemToBuyEachLevel{DesiredMergeItemToBuyEachLevelKey, 3};
    static constexpr RemoteValue<int> RewardedMergeItemBuyButtonLevelDif{RewardedMergeItemBuyButtonLevelDifKey, 1};
    static constexpr RemoteValue<int> MergeItemBuyLevelIncreaseIntervalByLevel{
        MergeItemBuyLevelIncreaseIntervalByLevelKey, 10};
    static constexpr RemoteValue<int> MergeItemBuyMaxLevel{MergeItemBuyMaxLevelKey, 6};
    static constexpr RemoteValue<bool> RewardedMergeItemOfferEnabled{RewardedMergeItemOfferEnabledKey, true};
    static constexpr RemoteValue<int> RewardedMergeItemOfferShowUpInterval{RewardedMergeItemOfferShowUpIntervalKey, 5};
    static constexpr RemoteValue<int> RewardedMergeItemOfferFirstShowUpLevel{RewardedMergeItemOfferFirstShowUpLevelKey,
                                                                             6};
    static constexpr RemoteValue<int> RewardedMergeItemOfferLevelDif{RewardedMergeItemOfferLevelDifKey, 4};
    static constexpr RemoteValue<int> RewardedMergeItemOfferDurationInSeconds{
        RewardedMergeItemOfferDurationInSecondsKey, 10};

    static std::vector<std::string> LevelOrder();
    /// `InitialAbilities` without any item that names no ability; its default if it is far too long to be meant.
    static std::vector<AbilityType> InitialAbilitiesList();
    /// `PowerBoostLevels` as damage multipliers by level. An item is "22:2.5", or "22" for `EndBlockDamageMultiplier`;
    /// a bad or repeated one is skipped. Built on first use and then kept, whatever is activated later.
    static const std::map<int, float>& PowerBoostLevelDict();

    static platform::RemoteConfig& RemoteConfigInstance();
    /// Hands the service every default and starts to follow its updates. Calls back whether or not that succeeded.
    static void SetDefaultRemoteConfigs(Action callback = {});
    /// Fetches afresh and, on success, asks for the values to be activated. Calls back either way.
    static void FetchDataAsync(Action done = {});

private:
    static void FetchComplete();
    static void ConfigUpdateListenerEventHandler(const platform::ConfigUpdate& update);
};

}  // namespace game
