/*
 * Checks how the player's progress is stored: under which key, with which default, and what is
 * read back after a restart or from damaged text. A table of getter and setter pairs runs each
 * plain value through the same steps, and values of another shape are checked beside it. Further
 * tests write raw text under a key and read it through the getters, which have to repair it. The
 * last ones check that listeners are called after the value is stored and that sums stop at the
 * largest integer.
 */
#include "game/shell/state/player_data.h"

#include "framework/saved/saved.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using enum WeaponTypes;
using PlayerDataTest = GameTest;

/// One saved value: how a fresh game reads it, and a different one to write.
struct Property {
    // T is deduced from the getter alone, because type_identity_t keeps the two values out of
    // deduction. So a plain 1 beside 1.3f becomes a float, and braced lists turn into whatever the
    // getter returns. The setter has its own parameter type, as it may take a reference where the
    // getter returns a value.
    template <class T, class Argument>
    Property(const char* savedKey, T (*get)(), void (*set)(Argument), std::type_identity_t<T> fresh,
             std::type_identity_t<T> changed)
        : key(savedKey),
          isFresh([=] { return get() == fresh; }),
          change([=] { set(changed); }),
          isChanged([=] { return get() == changed; }) {}

    const char* key;
    // These three run only when called, not when the table is built, so each call reads the state
    // of that moment. They hold copies of the values and can be used again after the restart.
    std::function<bool()> isFresh;
    std::function<void()> change;
    std::function<bool()> isChanged;
};

TEST_F(PlayerDataTest, EveryValueHasItsKeyAndDefaultAndSurvivesARestart) {
    using P = PlayerData;
    using R = RunnerConfig;
    using A = AbilityType;
    const DateTime date = DateTime::From(2031, 4, 9, 17, 5, 30);
    // The default of NoAds24HoursEndTime is the current time, read while this table is built and
    // compared later, so the calendar must give the same time at both moments.
    const std::vector<Property> properties{
        {"CompletedLevelCount", P::CompletedLevelCount, P::SetCompletedLevelCount, 0, 12},
        {"VibrationEnabled", P::VibrationEnabled, P::SetVibrationEnabled, true, false},
        {"SfxEnabled", P::SfxEnabled, P::SetSfxEnabled, true, false},
        {"FirstLevelPlayed", P::FirstLevelPlayed, P::SetFirstLevelPlayed, false, true},
        {"FirstSession", P::FirstSession, P::SetFirstSession, true, false},
        {"UpgradeIncomeBonus", P::UpgradeIncomeBonus, P::SetUpgradeIncomeBonus, 1, 1.3f},
        {"TabsActivationLevel", P::TabsActivationLevel, P::SetTabsActivationLevel, 5, 9},
        {"PlayerMoney", P::PlayerMoney, P::SetPlayerMoney, 0, -50},
        {"UnlockedAbilities",
         P::UnlockedAbilities,
         P::SetUnlockedAbilities,
         {A::Default, A::Fire, A::Rocket, A::Lightning, A::Ice},
         {A::NuclearBomb}},
        {"NewAbilityToHighlight", P::NewAbilityToHighlight, P::SetNewAbilityToHighlight, A::Default, A::Acid},
        {"NewGunToHighlight", P::NewGunToHighlight, P::SetNewGunToHighlight, None, M4},
        {"AddedYears", YearItemData::AddedYears, YearItemData::SetAddedYears, 0, 801},
        {"EquippedWeaponType", P::EquippedWeaponType, P::SetEquippedWeaponType, COLTM1911, UZI},
        {"EquippedCharmId", P::EquippedCharmId, P::SetEquippedCharmId, 0, 3},
        {"EquippedPetId", P::EquippedPetId, P::SetEquippedPetId, 0, 4},
        {"UnlockedWeapons", P::UnlockedWeapons, P::SetUnlockedWeapons, {COLTM1911}, {UZI, COLTM1911}},
        {"PermaDoubleSidedCollectableMagazineEnabled", P::PermaDoubleSidedCollectableMagazineEnabled,
         P::SetPermaDoubleSidedCollectableMagazineEnabled, false, true},
        {"PurchasedMergeItemCount", P::PurchasedMergeItemCount, P::SetPurchasedMergeItemCount, 0, 6},
        {"LastShowedRewardAbilityType", P::LastShowedRewardAbilityType, P::SetLastShowedRewardAbilityType, A::Default,
         A::Laser},
        {"LootIncomeMultiplier", P::LootIncomeMultiplier, P::SetLootIncomeMultiplier, 1, 2},
        {"SkipAdsCount", P::SkipAdsCount, P::SetSkipAdsCount, 0, 8},
        {"NoAds24HoursEndTime", P::NoAds24HoursEndTime, P::SetNoAds24HoursEndTime, Calendar::Now(), date},
        {"DailyLastClaimedTime", P::DailyLastClaimedTime, P::SetDailyLastClaimedTime, {}, date},
        {"PermanentSkipAdEnabled", P::PermanentSkipAdEnabled, P::SetPermanentSkipAdEnabled, false, true},
        {"NoAdsForever", P::NoAdsForever, P::SetNoAdsForever, false, true},
        {"PermanentDoubleGun", P::PermanentDoubleGun, P::SetPermanentDoubleGun, false, true},
        {"PurchasedWeapons", P::PurchasedWeapons, P::SetPurchasedWeapons, {}, {MINIGUN}},
        {"UpgradedPowerBonus", R::UpgradedPowerBonus, R::SetUpgradedPowerBonus, 0, 0.1f},
        {"UpgradedFireRateBonus", R::UpgradedFireRateBonus, R::SetUpgradedFireRateBonus, 0, 0.2f},
        {"UpgradedFireRangeBonus", R::UpgradedFireRangeBonus, R::SetUpgradedFireRangeBonus, 0, 0.3f},
        {"UpgradedIncomeBonus", R::UpgradedIncomeBonus, R::SetUpgradedIncomeBonus, 0, 0.4f},
    };
    // Each value is checked right before it is changed, when those above it in the table have been
    // changed already. A setter that also touched a value further down would therefore show up
    // here.
    for (const Property& property : properties) {
        EXPECT_TRUE(property.isFresh()) << property.key;
        property.change();
    }
    // These two do not fit the table: one getter takes an ability, and the other returns more
    // entries than were set.
    P::SetAbilityUpgradeLevel(A::Fire, 2);
    P::SetEquippedSkinIds({{UZI, 7}});

    Restart();

    for (const Property& property : properties) {
        // The getter alone would not notice a renamed key, since it would write and read under the
        // same new name. Asking for the key itself does, and a renamed key would lose the progress
        // of existing players.
        EXPECT_TRUE(Saved::Has(property.key) && property.isChanged()) << property.key;
    }
    // The key is put together from the ability's name and a fixed ending, so renaming the ability
    // would change it as well.
    EXPECT_EQ(Saved::Read<int>("Fire+UpgradeLevel"), 2);
    EXPECT_EQ(P::GetAbilityUpgradeLevel(A::Fire), 2);
    EXPECT_EQ(P::EquippedSkinIds().at(UZI), 7);
}

TEST_F(PlayerDataTest, TheSkinTableIsFilledUpAroundWhatIsGood) {
    // One good entry, one name that is no weapon, and one weapon whose value is not a number.
    Saved::Write("EquippedSkinIds", R"({"UZI":3,"SLING":1,"M4":"red"})");
    const auto skins = PlayerData::EquippedSkinIds();
    EXPECT_EQ(skins.size(), 15u);
    EXPECT_EQ(skins.at(M4), 0);
    // Reading the table also writes the repaired one back, so this has to come after the getter.
    // UZI keeps its 3, and the guns that were missing get 0.
    EXPECT_THAT(Saved::Read<std::string>("EquippedSkinIds"),
                testing::StartsWith(R"({"None":0,"COLTM1911":0,"SAWEDSHOTGUN":0,"UZI":3,)"));
}

// Neither the unknown name nor the number out of range is kept, and an empty list falls back to
// the default, so the player is never without a gun.
TEST_F(PlayerDataTest, AGunListWithNothingGoodInItLeavesTheStartingGun) {
    Saved::Write("UnlockedWeapons", "sling,99");
    EXPECT_THAT(PlayerData::UnlockedWeapons(), ElementsAre(COLTM1911));
}

TEST_F(PlayerDataTest, TheNextLockedGunCountsPurchasedOnes) {
    PlayerData::SetUnlockedWeapons({COLTM1911, UZI});
    // The search takes the first gap in the order of the guns, not the one after the last
    // unlocked: SAWEDSHOTGUN comes before UZI. Buying it moves the answer on to KRISSVECTOR, and
    // None means that no gun is left.
    EXPECT_EQ(PlayerData::NextLockedWeapon(), SAWEDSHOTGUN);
    PlayerData::SetPurchasedWeapons({SAWEDSHOTGUN});
    EXPECT_EQ(PlayerData::NextLockedWeapon(), KRISSVECTOR);
    PlayerData::SetPurchasedWeapons(EnumValues<WeaponTypes>());
    EXPECT_EQ(PlayerData::NextLockedWeapon(), None);
}

TEST_F(PlayerDataTest, ListenersHearWhatWasStored) {
    // Each handler notes what it is given or what it can read at that moment, which shows whether
    // the value was stored before the call.
    std::vector<int> heard;
    PlayerData::CompletedLevelCountChanged.Subscribe(this, [&](int count) { heard.push_back(count); });
    PlayerData::EquippedWeaponChanged.Subscribe(this, [&] { heard.push_back(YearItemData::AddedYears()); });
    RunnerConfig::MoneyGateCollected.Subscribe(this, [&] { heard.push_back(PlayerData::PlayerMoney()); });
    PlayerData::NoAdsActivated.Subscribe(this, [&] { heard.push_back(PlayerData::NoAdsForever()); });

    PlayerData::SetCompletedLevelCount(-3);
    PlayerData::SetEquippedWeaponType(MINIGUN);
    RunnerConfig::OnMoneyGateCollected(50);
    PlayerData::SetNoAdsForever(true);
    PlayerData::SetNoAdsForever(true);
    // The count of -3 is heard as 0, the years already belong to the new gun, and the 50 is
    // already in the purse. Setting NoAdsForever a second time adds nothing, so there are four
    // entries for five calls.
    EXPECT_THAT(heard, ElementsAre(0, 5201, 50, 1));
}

TEST_F(PlayerDataTest, MoneyAndTicketsSaturate) {
    // One below the limit, so adding 10 has to stop at the limit: it may neither wrap around to a
    // negative sum nor be refused altogether.
    PlayerData::SetPlayerMoney(INT32_MAX - 1);
    RunnerConfig::OnCoinBulletShot(10);
    EXPECT_EQ(PlayerData::PlayerMoney(), INT32_MAX);
    PlayerData::SetSkipAdsCount(INT32_MAX);
    PlayerData::AddSkipAds(5);
    EXPECT_EQ(PlayerData::SkipAdsCount(), INT32_MAX);
}

}  // namespace
}  // namespace game
