#pragma once

#include <map>
#include <vector>

#include "engine/core/calendar.h"
#include "game/combat/abilities/ability_type.h"
#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

namespace game {

/// The player's progress. Getters read the saved settings and setters write through, so lists and tables are copies:
/// change one and set it back.
class PlayerData {
public:
    static inline StaticEvent<> NoAdsActivated;
    static inline StaticEvent<int> CompletedLevelCountChanged;
    static inline StaticEvent<> PlayerMoneyChanged;
    static inline StaticEvent<> SkipAdsTicketAmountChanged;
    static inline StaticEvent<WeaponTypes> EquippedWeaponChanged;
    static inline StaticEvent<int> EquippedCharmChanged;
    static inline StaticEvent<> PermanentSkipAdsStateChanged;

    // Progress

    /// Levels won or lost; never negative.
    static int CompletedLevelCount();
    static void SetCompletedLevelCount(int value);
    static bool FirstLevelPlayed();
    static void SetFirstLevelPlayed(bool value);
    static bool FirstSession();
    static void SetFirstSession(bool value);
    static int TabsActivationLevel();
    static void SetTabsActivationLevel(int value);
    /// The earliest date there is until a daily reward has been claimed.
    static DateTime DailyLastClaimedTime();
    static void SetDailyLastClaimedTime(DateTime value);

    // Settings

    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool value);
    static bool SfxEnabled();
    static void SetSfxEnabled(bool value);

    // Money and tickets. Both may be negative. Earn and spend through the `Add` functions, which cannot overflow.

    static int PlayerMoney();
    static void SetPlayerMoney(int value);
    static void AddMoney(int amount);
    static int SkipAdsCount();
    static void SetSkipAdsCount(int value);
    static void AddSkipAds(int amount);
    static int PurchasedMergeItemCount();
    static void SetPurchasedMergeItemCount(int value);
    /// A factor on the price of ability upgrades.
    static float UpgradeIncomeBonus();
    static void SetUpgradeIncomeBonus(float value);
    static float LootIncomeMultiplier();
    static void SetLootIncomeMultiplier(float value);

    // Abilities

    static std::vector<AbilityType> UnlockedAbilities();
    static void SetUnlockedAbilities(const std::vector<AbilityType>& value);
    static int GetAbilityUpgradeLevel(AbilityType type);
    static void SetAbilityUpgradeLevel(AbilityType type, int lvl);
    static AbilityType NewAbilityToHighlight();
    static void SetNewAbilityToHighlight(AbilityType value);
    static AbilityType LastShowedRewardAbilityType();
    static void SetLastShowedRewardAbilityType(AbilityType value);

    // Guns and what they wear

    static WeaponTypes EquippedWeaponType();
    /// Moves the saved years to this gun before it raises `EquippedWeaponChanged`.
    static void SetEquippedWeaponType(WeaponTypes value);
    static std::vector<WeaponTypes> UnlockedWeapons();
    static void SetUnlockedWeapons(const std::vector<WeaponTypes>& value);
    /// The unlocked guns and then the purchased ones; a gun may be there twice.
    static std::vector<WeaponTypes> CombinedUnlockedWeapons();
    /// The first gun that is not owned, or `None`.
    static WeaponTypes NextLockedWeapon();
    static WeaponTypes NewGunToHighlight();
    static void SetNewGunToHighlight(WeaponTypes value);
    static int EquippedCharmId();
    static void SetEquippedCharmId(int value);
    static int EquippedPetId();
    static void SetEquippedPetId(int value);
    /// Has an entry for every gun type, `None` too.
    static std::map<WeaponTypes, int> EquippedSkinIds();
    static void SetEquippedSkinIds(const std::map<WeaponTypes, int>& value);

    // What offers and packs grant

    static bool PermaDoubleSidedCollectableMagazineEnabled();
    static void SetPermaDoubleSidedCollectableMagazineEnabled(bool value);
    static bool PermanentSkipAdEnabled();
    static void SetPermanentSkipAdEnabled(bool value);
    static bool NoAdsForever();
    static void SetNoAdsForever(bool value);
    /// The present moment while none is saved.
    static DateTime NoAds24HoursEndTime();
    /// Raises `NoAdsActivated` first, so listeners still read the earlier time.
    static void SetNoAds24HoursEndTime(DateTime value);
    static bool PermanentDoubleGun();
    static void SetPermanentDoubleGun(bool value);
    static std::vector<WeaponTypes> PurchasedWeapons();
    static void SetPurchasedWeapons(const std::vector<WeaponTypes>& value);
};

}  // namespace game
