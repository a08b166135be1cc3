/*
 * Turns saved settings into values the game can use. Fallbacks stand in for entries that were
 * never saved, and several getters also correct values that make no sense, such as a negative id
 * or an equipped gun of type `None`. Setters that raise an event write first, so that a listener
 * reading back finds the new value; the 24-hour ad setter is the exception. Equipping a gun
 * reaches further than its own entry, because it also moves the years kept by `YearItemData`.
 */
#include "game/shell/state/player_data.h"

#include <algorithm>

#include "framework/saved/saved.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/year_item_data.h"

namespace game {
namespace {
namespace key {

// These strings name the entries in the save, so changing one cuts players off from the value they
// already have under it.
constexpr auto CompletedLevelCount = "CompletedLevelCount";
constexpr auto FirstLevelPlayed = "FirstLevelPlayed";
constexpr auto FirstSession = "FirstSession";
constexpr auto TabsActivationLevel = "TabsActivationLevel";
constexpr auto DailyLastClaimedTime = "DailyLastClaimedTime";
constexpr auto VibrationEnabled = "VibrationEnabled";
constexpr auto SfxEnabled = "SfxEnabled";
constexpr auto PlayerMoney = "PlayerMoney";
constexpr auto SkipAdsCount = "SkipAdsCount";
constexpr auto PurchasedMergeItemCount = "PurchasedMergeItemCount";
constexpr auto UpgradeIncomeBonus = "UpgradeIncomeBonus";
constexpr auto LootIncomeMultiplier = "LootIncomeMultiplier";
constexpr auto UnlockedAbilities = "UnlockedAbilities";
constexpr auto NewAbilityToHighlight = "NewAbilityToHighlight";
constexpr auto LastShowedRewardAbilityType = "LastShowedRewardAbilityType";
constexpr auto EquippedWeaponType = "EquippedWeaponType";
constexpr auto UnlockedWeapons = "UnlockedWeapons";
constexpr auto NewGunToHighlight = "NewGunToHighlight";
constexpr auto EquippedCharmId = "EquippedCharmId";
constexpr auto EquippedPetId = "EquippedPetId";
constexpr auto EquippedSkinIds = "EquippedSkinIds";
constexpr auto PermaDoubleSidedCollectableMagazineEnabled = "PermaDoubleSidedCollectableMagazineEnabled";
constexpr auto PermanentSkipAdEnabled = "PermanentSkipAdEnabled";
constexpr auto NoAdsForever = "NoAdsForever";
constexpr auto NoAds24HoursEndTime = "NoAds24HoursEndTime";
constexpr auto PermanentDoubleGun = "PermanentDoubleGun";
constexpr auto PurchasedWeapons = "PurchasedWeapons";

// Gives each ability type an entry of its own. The key contains the text from `EnumName`, so if
// that text changes, the level saved under the old one is no longer found.
std::string UpgradeLevel(AbilityType type) {
    return fmt::format("{0}+UpgradeLevel", EnumName(type));
}

}  // namespace key
}  // namespace

int PlayerData::CompletedLevelCount() {
    return Saved::ReadCount(key::CompletedLevelCount);
}

void PlayerData::SetCompletedLevelCount(int value) {
    // An argument of -3 is stored as 0. The event then carries the count as read back, not the raw
    // argument.
    Saved::Write(key::CompletedLevelCount, std::max(value, 0));
    CompletedLevelCountChanged.Raise(CompletedLevelCount());
}

bool PlayerData::FirstLevelPlayed() {
    return Saved::Read<bool>(key::FirstLevelPlayed);
}

void PlayerData::SetFirstLevelPlayed(bool value) {
    Saved::Write(key::FirstLevelPlayed, value);
}

bool PlayerData::FirstSession() {
    // Reads a number with 1 as the fallback, so the answer is true until false has been saved. The
    // setter writes a bool, so this depends on a saved true reading back as 1.
    return Saved::Read(key::FirstSession, 1) == 1;
}

void PlayerData::SetFirstSession(bool value) {
    Saved::Write(key::FirstSession, value);
}

int PlayerData::TabsActivationLevel() {
    // The config value is only a fallback. Once a level has been saved, a later change to the
    // config no longer reaches that player.
    return Saved::Read(key::TabsActivationLevel, GameConfig::NavTabActivationLevel());
}

void PlayerData::SetTabsActivationLevel(int value) {
    Saved::Write(key::TabsActivationLevel, value);
}

DateTime PlayerData::DailyLastClaimedTime() {
    return Saved::Read<DateTime>(key::DailyLastClaimedTime);
}

void PlayerData::SetDailyLastClaimedTime(DateTime value) {
    Saved::Write(key::DailyLastClaimedTime, value);
}

bool PlayerData::VibrationEnabled() {
    // A missing entry counts as on, so a new player has vibration without anything being written
    // first.
    return Saved::Read(key::VibrationEnabled, true);
}

void PlayerData::SetVibrationEnabled(bool value) {
    Saved::Write(key::VibrationEnabled, value);
}

bool PlayerData::SfxEnabled() {
    return Saved::Read(key::SfxEnabled, true);
}

void PlayerData::SetSfxEnabled(bool value) {
    Saved::Write(key::SfxEnabled, value);
}

int PlayerData::PlayerMoney() {
    return Saved::Read<int>(key::PlayerMoney);
}

void PlayerData::SetPlayerMoney(int value) {
    Saved::Write(key::PlayerMoney, value);
    // The event carries no amount. Listeners have to call `PlayerMoney` for it, which is why the
    // write comes first.
    PlayerMoneyChanged.Raise();
}

void PlayerData::AddMoney(int amount) {
    // A negative amount spends, and nothing here checks that the money suffices: 30 with an amount
    // of -50 leaves -20. A caller that must not go into debt has to compare first.
    SetPlayerMoney(SaturatingAdd(PlayerMoney(), amount));
}

int PlayerData::SkipAdsCount() {
    return Saved::Read<int>(key::SkipAdsCount);
}

void PlayerData::SetSkipAdsCount(int value) {
    Saved::Write(key::SkipAdsCount, value);
    SkipAdsTicketAmountChanged.Raise();
}

void PlayerData::AddSkipAds(int amount) {
    // The sum goes through the setter, so listeners hear of tickets spent as well as tickets
    // gained.
    SetSkipAdsCount(SaturatingAdd(SkipAdsCount(), amount));
}

int PlayerData::PurchasedMergeItemCount() {
    return Saved::Read<int>(key::PurchasedMergeItemCount);
}

void PlayerData::SetPurchasedMergeItemCount(int value) {
    Saved::Write(key::PurchasedMergeItemCount, value);
}

float PlayerData::UpgradeIncomeBonus() {
    const float factor = Saved::Read(key::UpgradeIncomeBonus, 1.f);
    // A factor of 0.8 passes, while 0, -0.5 or NaN is reported and read as 1. Checking here also
    // covers values that are already in the save; the setter writes whatever it is given.
    if (factor > 0) return factor;
    Saved::ReportIgnored(key::UpgradeIncomeBonus, "upgrades would cost nothing");
    return 1;
}

void PlayerData::SetUpgradeIncomeBonus(float value) {
    Saved::Write(key::UpgradeIncomeBonus, value);
}

float PlayerData::LootIncomeMultiplier() {
    return Saved::Read(key::LootIncomeMultiplier, 1.f);
}

void PlayerData::SetLootIncomeMultiplier(float value) {
    Saved::Write(key::LootIncomeMultiplier, value);
}

std::vector<AbilityType> PlayerData::UnlockedAbilities() {
    // The initial abilities are a fallback, not an addition. A saved list replaces them, so
    // whoever saves the first one must include them to keep them.
    return Saved::Read(key::UnlockedAbilities, GameConfig::InitialAbilitiesList());
}

void PlayerData::SetUnlockedAbilities(const std::vector<AbilityType>& value) {
    Saved::Write(key::UnlockedAbilities, value);
}

int PlayerData::GetAbilityUpgradeLevel(AbilityType type) {
    return Saved::ReadCount(key::UpgradeLevel(type));
}

void PlayerData::SetAbilityUpgradeLevel(AbilityType type, int lvl) {
    Saved::Write(key::UpgradeLevel(type), lvl);
}

AbilityType PlayerData::NewAbilityToHighlight() {
    return Saved::Read<AbilityType>(key::NewAbilityToHighlight);
}

void PlayerData::SetNewAbilityToHighlight(AbilityType value) {
    Saved::Write(key::NewAbilityToHighlight, value);
}

AbilityType PlayerData::LastShowedRewardAbilityType() {
    return Saved::Read<AbilityType>(key::LastShowedRewardAbilityType);
}

void PlayerData::SetLastShowedRewardAbilityType(AbilityType value) {
    Saved::Write(key::LastShowedRewardAbilityType, value);
}

WeaponTypes PlayerData::EquippedWeaponType() {
    const WeaponTypes weapon = Saved::Read(key::EquippedWeaponType, GameConfig::StartingWeapon);
    // A missing entry yields the starting gun silently, and a saved `None` yields it with a
    // report. Callers therefore never get `None` from here.
    if (weapon != WeaponTypes::None) return weapon;
    Saved::ReportIgnored(key::EquippedWeaponType, "it names no gun");
    return GameConfig::StartingWeapon;
}

void PlayerData::SetEquippedWeaponType(WeaponTypes value) {
    // Must come before the two calls below, which both read the gun back. If `None` is passed, the
    // years and the listeners thus get the starting gun instead.
    Saved::Write(key::EquippedWeaponType, value);
    YearItemData::SetCurrentYearToItem(EquippedWeaponType());
    EquippedWeaponChanged.Raise(EquippedWeaponType());
}

std::vector<WeaponTypes> PlayerData::UnlockedWeapons() {
    // Also a saved list without one good item leaves the player the starting gun.
    const auto weapons = Saved::Read<std::vector<WeaponTypes>>(key::UnlockedWeapons);
    return weapons.empty() ? std::vector{GameConfig::StartingWeapon} : weapons;
}

void PlayerData::SetUnlockedWeapons(const std::vector<WeaponTypes>& value) {
    Saved::Write(key::UnlockedWeapons, value);
}

std::vector<WeaponTypes> PlayerData::CombinedUnlockedWeapons() {
    std::vector<WeaponTypes> weapons = UnlockedWeapons();
    // Purchased guns have their own saved list. Passing this combined list to `SetUnlockedWeapons`
    // would record them as unlocked too.
    for (const WeaponTypes weapon : PurchasedWeapons()) weapons.push_back(weapon);
    return weapons;
}

WeaponTypes PlayerData::NextLockedWeapon() {
    const std::vector<WeaponTypes> owned = CombinedUnlockedWeapons();
    // The order of `EnumValues` decides which gun comes next: if the first and third are owned,
    // the second is returned. `None` is skipped because it could otherwise be taken for a gun
    // still to unlock. Duplicates in `owned` do no harm, since the list is only searched.
    for (const WeaponTypes weapon : EnumValues<WeaponTypes>()) {
        if (weapon != WeaponTypes::None && std::find(owned.begin(), owned.end(), weapon) == owned.end()) return weapon;
    }
    return WeaponTypes::None;
}

WeaponTypes PlayerData::NewGunToHighlight() {
    return Saved::Read<WeaponTypes>(key::NewGunToHighlight);
}

void PlayerData::SetNewGunToHighlight(WeaponTypes value) {
    Saved::Write(key::NewGunToHighlight, value);
}

int PlayerData::EquippedCharmId() {
    // The setter keeps new negative ids out, and this clamp covers one that is already in the
    // save: -1 reads as 0.
    return std::max(Saved::Read<int>(key::EquippedCharmId), 0);
}

void PlayerData::SetEquippedCharmId(int value) {
    Saved::Write(key::EquippedCharmId, std::max(value, 0));
    EquippedCharmChanged.Raise(EquippedCharmId());
}

int PlayerData::EquippedPetId() {
    return std::max(Saved::Read<int>(key::EquippedPetId), 0);
}

void PlayerData::SetEquippedPetId(int value) {
    // Unlike a change of charm, this raises no event, so code that shows the pet has to read the
    // id again.
    Saved::Write(key::EquippedPetId, std::max(value, 0));
}

std::map<WeaponTypes, int> PlayerData::EquippedSkinIds() {
    auto skins = Saved::Read<std::map<WeaponTypes, int>>(key::EquippedSkinIds);
    const std::size_t savedCount = skins.size();
    // `try_emplace` leaves existing entries alone and gives skin 0 to the gun types that the save
    // lacks.
    for (const WeaponTypes weapon : EnumValues<WeaponTypes>()) skins.try_emplace(weapon, 0);
    // The map can only have grown, so comparing sizes is enough to tell whether something was
    // added. With 3 saved guns and 5 types it grows to 5 and is written back; the next call then
    // finds all 5 and writes nothing. Reading the skins can therefore change the save.
    if (skins.size() > savedCount) SetEquippedSkinIds(skins);
    return skins;
}

void PlayerData::SetEquippedSkinIds(const std::map<WeaponTypes, int>& value) {
    Saved::Write(key::EquippedSkinIds, value);
}

bool PlayerData::PermaDoubleSidedCollectableMagazineEnabled() {
    return Saved::Read<int>(key::PermaDoubleSidedCollectableMagazineEnabled) == 1;
}

void PlayerData::SetPermaDoubleSidedCollectableMagazineEnabled(bool value) {
    Saved::Write(key::PermaDoubleSidedCollectableMagazineEnabled, value);
}

bool PlayerData::PermanentSkipAdEnabled() {
    return Saved::Read<bool>(key::PermanentSkipAdEnabled);
}

void PlayerData::SetPermanentSkipAdEnabled(bool value) {
    // Without this return, setting the same value again would tell listeners of a change that did
    // not happen.
    if (value == PermanentSkipAdEnabled()) return;
    Saved::Write(key::PermanentSkipAdEnabled, value);
    PermanentSkipAdsStateChanged.Raise();
}

bool PlayerData::NoAdsForever() {
    return Saved::Read<bool>(key::NoAdsForever);
}

void PlayerData::SetNoAdsForever(bool value) {
    // Keeps a repeated grant from raising `NoAdsActivated` a second time.
    if (value == NoAdsForever()) return;
    Saved::Write(key::NoAdsForever, value);
    NoAdsActivated.Raise();
}

DateTime PlayerData::NoAds24HoursEndTime() {
    // Without a saved end the result moves with the clock, so two calls can differ. Keep one
    // result if several checks must agree.
    return Saved::Read(key::NoAds24HoursEndTime, Calendar::Now());
}

void PlayerData::SetNoAds24HoursEndTime(DateTime value) {
    NoAdsActivated.Raise();
    Saved::Write(key::NoAds24HoursEndTime, value);
}

bool PlayerData::PermanentDoubleGun() {
    return Saved::Read<bool>(key::PermanentDoubleGun);
}

void PlayerData::SetPermanentDoubleGun(bool value) {
    Saved::Write(key::PermanentDoubleGun, value);
}

std::vector<WeaponTypes> PlayerData::PurchasedWeapons() {
    // May be empty, unlike `UnlockedWeapons`, because no starting gun is filled in.
    // `CombinedUnlockedWeapons` gets that gun from the unlocked list.
    return Saved::Read<std::vector<WeaponTypes>>(key::PurchasedWeapons);
}

void PlayerData::SetPurchasedWeapons(const std::vector<WeaponTypes>& value) {
    Saved::Write(key::PurchasedWeapons, value);
}

}  // namespace game
