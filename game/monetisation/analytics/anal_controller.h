#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "game/monetisation/ads/ad_types.h"

namespace platform {
struct AdInfo;
}

namespace game {

enum class AbilityType;
enum class CharmTypes;
enum class PetType;
enum class SkinType;
enum class WeaponPartTypes;
enum class WeaponTypes;

/// Reports play to the three analytics services. Every event name and parameter is fixed here. A report goes out at
/// once, also before `Initialize`, and its level is the number of levels completed at that moment.
class AnalController {
public:
    static void Initialize();
    static bool IsInitialized();
    static inline engine::StaticEvent<bool> Initialized;

    static void ReportFirstSession();
    static void ReportAppOpen();
    static void ReportSessionStart();
    /// Analytics takes no log lines.
    static void DebugLog(std::string_view /*log*/, engine::LogLevel /*type*/) {}

    static void LevelStarted();
    /// `level` is the completed-level count from before the level was counted.
    static void LevelCompleted(int level, bool isSuccess, float duration);

    static void ReportMoneySpent(int amount, std::string_view itemType, std::string_view itemId);
    static void ReportMoneyGain(int amount, std::string_view itemType, std::string_view itemId);
    static void ReportSkipAdSpent(int amount, std::string_view itemType, std::string_view itemId);
    static void ReportSkipAdGain(int amount, std::string_view itemType, std::string_view itemId);

    static void ReportAbilityUnlocked(AbilityType abilityType);
    static void ReportGunUnlocked(WeaponTypes weaponType);
    static void ReportGunUpgrade(WeaponTypes gunType, WeaponPartTypes partType, int partLevel);
    static void ReportCharmUnlocked(CharmTypes charmType);
    static void ReportSkinUnlocked(SkinType skinType);
    static void ReportPetUnlocked(PetType petType);
    static void ReportDailyRewardClaimed();
    static void ReportShopMenuOpen();
    static void ReportArmoryMenuOpen();
    static void ReportSkinsMenuOpen();
    static void ReportGunEquipped(WeaponTypes weaponType);
    static void ReportSfxSettingChanged(bool isOn);
    static void ReportVibrationSettingChanged(bool isOn);
    static void ReportAbilitySelected(AbilityType type);
    static void ReportMergeAreaTutorialStepComplete(std::string_view stepId);
    static void ReportQuestComplete(int chapterId, std::string_view questId);
    static void ReportQuestRewardClaimed(int chapterId, std::string_view questId);

    /// Both of the next two.
    static void TrackAdRevenue(const platform::AdInfo& ad);
    static void TrackAttributionAdRevenue(const platform::AdInfo& ad);
    static void ReportAdRevenue(const platform::AdInfo& ad);
    /// Only a rewarded ad's `placement` is used.
    static void ReportAdClick(AdType adType, std::string_view placement = {});
    static void ReportAdImpression(AdType adType, std::string_view placement = {});
};

}  // namespace game
