#include "game/shell/state/game_config.h"

#include <fmt/format.h>

#include "framework/helpers/debug_log.h"
#include "framework/saved/saved.h"
#include "game/monetisation/ads/ad_config.h"
#include "platform/config/remote_config.h"

namespace game {
namespace {

using platform::ConfigValue;
using platform::FetchStatus;

/// Registered with the service, but the level cycle does not follow it.
constexpr RemoteValue<const char*> LevelOrderText{
    GameConfig::LevelOrderRemoteKey,
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,"
    "40,41,42,43,44,45,46,47,48,49,50,5152,53,54,55,56,57,58,59,60,61,62,63,64,65,66,67,68,69,70,71,72,73,74,75,76,"
    "77,78,79,80,81,82,83,84,85,86,87,88,89,90,91,92,93,94,95,96,97,98,99,100101,102,103,104,105,106,107,108,109,"
    "110,111,112,113,114,115,116,117,118,119"};

/// An entity, so that it can own the callbacks given to the service.
struct ConfigState : Entity {
    std::optional<std::map<int, float>> powerBoostLevelDict;
    /// Parsed once for each text that the service holds.
    std::string initialAbilitiesText;
    std::optional<std::vector<AbilityType>> initialAbilities;
};
PerWorld<ConfigState> state;

platform::ConfigValues DefaultsOf(const auto&... values) {
    return {{values.key, ConfigValue{values.defaultValue}}...};
}

platform::ConfigValues AdDefaults() {
    return {
        {AdConfig::AdsEnabledRemoteKey(), true},         {AdConfig::BannerEnabledRemoteKey(), true},
        {AdConfig::RewardedEnabledRemoteKey(), true},    {AdConfig::InterstitialEnabledRemoteKey(), true},
        {AdConfig::InterstitialDelayRemoteKey(), 90},    {AdConfig::InterstitialFirstLevelRemoteKey(), 1},
        {AdConfig::InterstitialIntervalRemoteKey(), 60}, {AdConfig::InterstitialAutoShowEnabledKey(), false},
        {AdConfig::ResetIsCdOnRwWatchedKey(), true},
    };
}

std::map<int, float> ParsePowerBoosts(const std::string& text) {
    std::map<int, float> boosts;
    for (const std::string_view item : Split(text, ',')) {
        if (Trim(item).empty()) continue;
        const std::vector<std::string_view> parts = Split(item, ':');
        const std::optional<int> level = ParseInt(parts[0]);
        const std::optional<double> multiplier =
            parts.size() > 1 ? ParseNumber(parts[1]) : GameConfig::EndBlockDamageMultiplier();
        if (!level || !multiplier || !boosts.try_emplace(*level, float(*multiplier)).second) {
            Saved::ReportIgnored(GameConfig::PowerBoostLevelsKey,
                                 fmt::format("\"{}\" is not a new level with an optional multiplier", item));
        }
    }
    return boosts;
}

}  // namespace

template <class T>
std::conditional_t<std::is_pointer_v<T>, std::string, T> RemoteValue<T>::operator()() const {
    const auto* service = FindService<platform::RemoteConfig>();
    const std::optional<ConfigValue> value = service ? service->GetValue(key) : std::nullopt;
    if (!value || !value->CanReplace(defaultValue)) return defaultValue;
    if constexpr (std::is_same_v<T, bool>) {
        return value->BooleanValue();
    } else if constexpr (std::is_same_v<T, int>) {
        return value->IntValue();
    } else if constexpr (std::is_same_v<T, float>) {
        return value->FloatValue();
    } else {
        return value->StringValue();
    }
}

template struct RemoteValue<bool>;
template struct RemoteValue<int>;
template struct RemoteValue<float>;
template struct RemoteValue<const char*>;

std::vector<std::string> GameConfig::LevelOrder() {
    const std::string text = LevelOrderText();
    const std::vector<std::string_view> pieces = Split(text, ',');
    return {pieces.begin(), pieces.end()};
}

std::vector<AbilityType> GameConfig::InitialAbilitiesList() {
    std::string text = InitialAbilities();
    if (!state->initialAbilities || text != state->initialAbilitiesText) {
        const auto parsed = Saved::ParseList<AbilityType>(InitialAbilitiesKey, text);
        state->initialAbilities =
            parsed ? *parsed : *Saved::ParseList<AbilityType>(InitialAbilitiesKey, InitialAbilities.defaultValue);
        state->initialAbilitiesText = std::move(text);
    }
    return *state->initialAbilities;
}

const std::map<int, float>& GameConfig::PowerBoostLevelDict() {
    if (!state->powerBoostLevelDict) state->powerBoostLevelDict = ParsePowerBoosts(PowerBoostLevels());
    return *state->powerBoostLevelDict;
}

platform::RemoteConfig& GameConfig::RemoteConfigInstance() {
    return Service<platform::RemoteConfig>();
}

void GameConfig::SetDefaultRemoteConfigs(Action callback) {
    platform::ConfigValues defaults = DefaultsOf(
        LevelOrderText, InitialAbilities, TestFlag, EndBlockInitialNumberBaseValue,
        EndBlockInitialNumberMultiplierValue, EndBlockInitialIncreaseBaseValue, EndBlockInitialIncreaseMultiplierValue,
        EndBlockIntervalIncreaseBaseValue, EndBlockIntervalIncreaseMultiplierValue, EndBlockTutorialInitialNumber,
        EndBlockTutorialInitialIncrease, EndBlockTutorialIntervalIncrease, EndBlockLastDifficultyFactor,
        ShouldAbleToUnlockLastAbility, SkillGateBaseHp, SkillGateHpGrowthFactor, EndBlockDamageMultiplier,
        PowerBoostLevels, LoginBonusPopupActivationLevel, MissionButtonActivationLevel, NavTabActivationLevel,
        GunExpBarActivationLevel, UpgradeButtonActivationLevel, SkillReRollButtonActivationLevel,
        SkillSelectionAtStartActivationLevel, GunPartPowerBonusMultiplier, GunPartFireRateBonusMultiplier,
        GunPartFireRangeBonusMultiplier, GunRangeMultiplier, GunStatIndicatorEnabled, DesiredMergeItemToBuyEachLevel,
        RewardedMergeItemBuyButtonLevelDif, MergeItemBuyLevelIncreaseIntervalByLevel, MergeItemBuyMaxLevel,
        RewardedMergeItemOfferEnabled, RewardedMergeItemOfferShowUpInterval, RewardedMergeItemOfferFirstShowUpLevel,
        RewardedMergeItemOfferLevelDif, RewardedMergeItemOfferDurationInSeconds);
    defaults.merge(AdDefaults());
    RemoteConfigInstance().ConfigUpdated.Subscribe(&ConfigUpdateListenerEventHandler);
    RemoteConfigInstance().SetDefaults(std::move(defaults), std::move(callback));
}

void GameConfig::FetchDataAsync(Action done) {
    const auto fetched = [done] {
        FetchComplete();
        done();
    };
    RemoteConfigInstance().Fetch({&*state, fetched});
}

void GameConfig::FetchComplete() {
    const FetchStatus status = RemoteConfigInstance().Info().lastFetchStatus;
    if (status != FetchStatus::Success) {
        return DebugLog::Log(
            fmt::format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", int(status)));
    }
    RemoteConfigInstance().Activate([] {
        DebugLog::Log(fmt::format("Remote data loaded and ready for use. Last fetch time {0}.",
                                  RemoteConfigInstance().Info().fetchTime));
    });
}

void GameConfig::ConfigUpdateListenerEventHandler(const platform::ConfigUpdate& update) {
    if (!update.error.empty()) return DebugLog::Log(fmt::format("Error occurred while listening: {0}", update.error));
    DebugLog::Log(fmt::format("Updated keys: {}", fmt::join(update.updatedKeys, ", ")));
    RemoteConfigInstance().Activate({});
}

}  // namespace game
