/*
 * Translates game happenings into calls to the analytics services. Session, level and ad reports
 * go to both the event and the product service, most other reports go to the product service
 * alone, and ad revenue goes to the event and attribution services. Small helpers build the event
 * names, so reports of one kind share a pattern. The player's level is read from player data at
 * the moment of the call, except where the caller passes it in.
 */
#include "game/monetisation/analytics/anal_controller.h"

#include "game/combat/abilities/ability_type.h"
#include "game/combat/gun/weapon_part_types.h"
#include "game/combat/gun/weapon_types.h"
#include "game/meta/collections/charm_types.h"
#include "game/meta/collections/pet_type.h"
#include "game/meta/collections/skin_type.h"
#include "game/prelude.h"
#include "game/shell/state/player_data.h"
#include "platform/ads/ad_sdk.h"
#include "platform/analytics/analytics.h"

namespace game {
namespace {

using platform::EventAnalytics;
using platform::ProductAnalytics;
using Flow = ProductAnalytics::Flow;
using Progression = ProductAnalytics::Progression;

// A label only: revenue figures are passed on as the SDK gives them, without conversion.
constexpr const char* RevenueCurrency = "USD";

PerWorld<bool> isInitialized;

ProductAnalytics& Product() {
    return Service<ProductAnalytics>();
}

EventAnalytics& Events() {
    return Service<EventAnalytics>();
}

// The number of completed levels, so a player who has finished 6 reports 6 while playing the next
// one.
int Level() {
    return PlayerData::CompletedLevelCount();
}

void ReportSession(std::string_view name) {
    Events().LogEvent(name, {});
    Product().DesignEvent(name, std::nullopt);
}

void ReportProgression(Progression status, int level, std::optional<int> score) {
    // Level 7 is sent as `Level_7`. An empty `score` means that the event carries none.
    Product().ProgressionEvent(status, "Classic", fmt::format("Level_{}", level), score);
}

/// A design event that says at which level something happened.
void ReportAtLevel(const std::string& what) {
    // The name says what happened and the value holds the level: unlocking a pet after 12 levels
    // sends `Unlock:Pet:`, the pet's name and `:Level`, with the value 12.
    Product().DesignEvent(what + ":Level", float(Level()));
}

void ReportQuest(int chapterId, std::string_view questId, std::string_view stage) {
    // Chapter 2, quest `q5` and stage `Claimed` give `Chapter2:Quest:q5:Claimed`.
    Product().DesignEvent(fmt::format("Chapter{}:Quest:{}:{}", chapterId, questId, stage), std::nullopt);
}

void ReportAd(std::string_view name, ProductAnalytics::AdAction action, AdType adType, std::string_view placement) {
    using Kind = ProductAnalytics::AdKind;
    // Ad events count the level being played, one above the completed count, so 6 completed levels
    // are sent as 7. The saturating sum stays at the largest value instead of overflowing.
    Events().LogEvent(name, {{"ad_format", EnumName(adType)}, {"level", SaturatingAdd(Level(), 1)}});
    const std::string sdk = Service<platform::AdSdk>().Name();
    // Only rewarded ads pass on the caller's placement; the other two formats send a fixed name. A
    // new `AdType` needs a case here, or it reaches the event service alone.
    switch (adType) {
        case AdType::Interstitial: return Product().AdEvent(action, Kind::Interstitial, sdk, "interstitial_ad");
        case AdType::Rewarded: return Product().AdEvent(action, Kind::RewardedVideo, sdk, placement);
        case AdType::Banner: return Product().AdEvent(action, Kind::Banner, sdk, "banner_ad");
    }
}

}  // namespace

void AnalController::Initialize() {
    Product().Initialize();
    // The flag is set before the event is raised, so listeners that ask `IsInitialized` already
    // get true. A repeated call starts the product service again but raises nothing.
    if (!std::exchange(*isInitialized, true)) Initialized.Raise(true);
}

bool AnalController::IsInitialized() {
    return *isInitialized;
}

void AnalController::ReportFirstSession() {
    ReportSession("first_session");
}

void AnalController::ReportAppOpen() {
    ReportSession("app_open");
}

void AnalController::ReportSessionStart() {
    ReportSession("session_start");
}

void AnalController::LevelStarted() {
    Events().LogEvent("level_start", {{"level", Level()}});
    ReportProgression(Progression::Start, Level(), std::nullopt);
}

// The level comes from the caller, whereas `LevelStarted` reads it from player data. Both reports
// name the same level only if the caller passes the count that held at the start.
void AnalController::LevelCompleted(int level, bool isSuccess, float duration) {
    Events().LogEvent(
        "level_end", {{"level", level}, {"success", isSuccess ? "succeed" : "failed"}, {"duration", double(duration)}});
    // The duration doubles as the score and loses its fraction: 42.9 seconds score 42, while the
    // event above keeps the full value.
    ReportProgression(isSuccess ? Progression::Complete : Progression::Fail, level, TruncateToInt(duration));
}

void AnalController::ReportMoneySpent(int amount, std::string_view itemType, std::string_view itemId) {
    // The flow gives the direction, so spending 50 is passed as 50 and not as -50. The gain and
    // ticket reports follow the same rule.
    Product().ResourceEvent(Flow::Sink, "Money", float(amount), itemType, itemId);
}

void AnalController::ReportMoneyGain(int amount, std::string_view itemType, std::string_view itemId) {
    Product().ResourceEvent(Flow::Source, "Money", float(amount), itemType, itemId);
}

void AnalController::ReportSkipAdSpent(int amount, std::string_view itemType, std::string_view itemId) {
    Product().ResourceEvent(Flow::Sink, "SkipAd", float(amount), itemType, itemId);
}

void AnalController::ReportSkipAdGain(int amount, std::string_view itemType, std::string_view itemId) {
    Product().ResourceEvent(Flow::Source, "SkipAd", float(amount), itemType, itemId);
}

void AnalController::ReportAbilityUnlocked(AbilityType abilityType) {
    ReportAtLevel("Unlock:Ability:" + EnumName(abilityType));
}

void AnalController::ReportGunUnlocked(WeaponTypes weaponType) {
    ReportAtLevel("Unlock:Gun:" + EnumName(weaponType));
}

void AnalController::ReportGunUpgrade(WeaponTypes gunType, WeaponPartTypes partType, int partLevel) {
    // The value here is the level of the weapon part, not the player's level that `ReportAtLevel`
    // sends.
    Product().DesignEvent(fmt::format("Upgrade:Gun:{}:{}:PartLevel:", EnumName(gunType), EnumName(partType)),
                          float(partLevel));
}

void AnalController::ReportCharmUnlocked(CharmTypes charmType) {
    ReportAtLevel("Unlock:Charm:" + EnumName(charmType));
}

void AnalController::ReportSkinUnlocked(SkinType skinType) {
    ReportAtLevel("Unlock:Skin:" + EnumName(skinType));
}

void AnalController::ReportPetUnlocked(PetType petType) {
    ReportAtLevel("Unlock:Pet:" + EnumName(petType));
}

void AnalController::ReportDailyRewardClaimed() {
    ReportAtLevel("DailyRewardClaimed");
}

void AnalController::ReportShopMenuOpen() {
    ReportAtLevel("MenuOpen:Shop");
}

void AnalController::ReportArmoryMenuOpen() {
    ReportAtLevel("MenuOpen:Armory");
}

void AnalController::ReportSkinsMenuOpen() {
    ReportAtLevel("MenuOpen:Skins");
}

void AnalController::ReportGunEquipped(WeaponTypes weaponType) {
    ReportAtLevel("Equip:Gun:" + EnumName(weaponType));
}

void AnalController::ReportSfxSettingChanged(bool isOn) {
    // On or off has to be part of the name, because the value already holds the level.
    ReportAtLevel(isOn ? "Setting:Sound:On" : "Setting:Sound:Off");
}

void AnalController::ReportVibrationSettingChanged(bool isOn) {
    ReportAtLevel(isOn ? "Setting:Vibration:On" : "Setting:Vibration:Off");
}

void AnalController::ReportAbilitySelected(AbilityType type) {
    ReportAtLevel("AbilitySelected:" + EnumName(type));
}

void AnalController::ReportMergeAreaTutorialStepComplete(std::string_view stepId) {
    // Sent without a value, so this step is not tied to a player level.
    Product().DesignEvent(fmt::format("Tutorial:MergeArea:{}:Complete", stepId), std::nullopt);
}

void AnalController::ReportQuestComplete(int chapterId, std::string_view questId) {
    ReportQuest(chapterId, questId, "Complete");
}

void AnalController::ReportQuestRewardClaimed(int chapterId, std::string_view questId) {
    ReportQuest(chapterId, questId, "Claimed");
}

// The ad manager calls this for paid ads of every format. The two services are told separately, so
// a field added to one report has to be added to the other as well.
void AnalController::TrackAdRevenue(const platform::AdInfo& ad) {
    TrackAttributionAdRevenue(ad);
    ReportAdRevenue(ad);
}

void AnalController::TrackAttributionAdRevenue(const platform::AdInfo& ad) {
    Service<platform::Attribution>().TrackAdRevenue({.source = Service<platform::AdSdk>().Name(),
                                                     .revenue = ad.revenue,
                                                     .currency = RevenueCurrency,
                                                     .network = ad.networkName,
                                                     .adUnit = ad.adUnitIdentifier,
                                                     .placement = ad.placement});
}

void AnalController::ReportAdRevenue(const platform::AdInfo& ad) {
    Events().LogEvent("track_ad_revenue", {{"currency", RevenueCurrency},
                                           {"revenue", ad.revenue},
                                           {"network", ad.networkName},
                                           {"ad_unit_identifier", ad.adUnitIdentifier},
                                           {"placement", ad.placement},
                                           {"format", ad.adFormat}});
}

void AnalController::ReportAdClick(AdType adType, std::string_view placement) {
    // Clicks and impressions share `ReportAd` and differ only in the event name and the action,
    // which must be changed together.
    ReportAd("ad_click", ProductAnalytics::AdAction::Clicked, adType, placement);
}

void AnalController::ReportAdImpression(AdType adType, std::string_view placement) {
    ReportAd("ad_impression", ProductAnalytics::AdAction::Show, adType, placement);
}

}  // namespace game
