/*
 * Checks the numbers the game is tuned by: remote values and their defaults, the runner's stats
 * and the gun chosen by years. The config tests publish a JSON file in the data folder, connect,
 * which sets the defaults and then fetches, and read the values through GameConfig or PlayerData.
 * The runner tests need no service; they set bonuses directly and compare the computed results.
 */
#include <fstream>

#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"
#include "platform/config/remote_config.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using RunnerConfigTest = GameTest;

class GameConfigTest : public GameTest {
protected:
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // anything reads it. Each call replaces the earlier content.
    void Publish(const std::string& json) { std::ofstream{DataFolder() + "/remote_config.json"} << json; }

    void Connect() {
        bool fetched = false;
        // The fetch starts inside the completion of the defaults, so the defaults are in place
        // before remote values arrive.
        GameConfig::SetDefaultRemoteConfigs({this, [&] {
                                                 GameConfig::FetchDataAsync({this, [&] { fetched = true; }});
                                             }});
        ASSERT_TRUE(StepUntil([&] { return fetched; }));
        Step(2);
    }
};

TEST_F(GameConfigTest, DefaultsHoldBeforeStartUpAfterAFailedFetchAndWithoutAService) {
    const auto expectDefaults = [] {
        EXPECT_EQ(GameConfig::SkillGateBaseHp(), 400);
        EXPECT_TRUE(GameConfig::RewardedMergeItemOfferEnabled());
        EXPECT_EQ(GameConfig::LevelOrder().back(), "119");
        EXPECT_EQ(GameConfig::PowerBoostLevelDict().at(69), 3.5f);
    };
    expectDefaults();
    Connect();
    expectDefaults();
    // Asks the service itself, which shows that the defaults were handed to it and are not just
    // held by GameConfig.
    EXPECT_EQ(Service<platform::RemoteConfig>().GetValue("interstitial_initial_delay_seconds")->IntValue(), 90);
    NewWorld();
    expectDefaults();
}

TEST_F(GameConfigTest, RemoteValuesCountAndBadOnesAreSkipped) {
    // In the power list, 10:2.5 is kept and 20, which has no factor, reads as 4, the same as the
    // multiplier published here. The entries x, 30:y, the empty one and the lone colon are
    // skipped, and 10:9 loses to the earlier 10. The abilities keep 1 and 7, while 7.9 is cut to 7
    // and "lots" leaves the default of 400.
    Publish(R"({"merge_item_buy_max_level": 7.9, "skill_gate_base_hp": "lots", "end_block_damage_multiplier": 4,
                "power_boost_levels": "10:2.5,x,20,,30:y,10:9,:", "initial_abilities": "1,,fire,55,7"})");
    Connect();
    EXPECT_EQ(GameConfig::MergeItemBuyMaxLevel(), 7);
    EXPECT_EQ(GameConfig::SkillGateBaseHp(), 400);
    EXPECT_THAT(GameConfig::PowerBoostLevelDict(), ElementsAre(Pair(10, 2.5f), Pair(20, 4.f)));
    EXPECT_THAT(PlayerData::UnlockedAbilities(), ElementsAre(AbilityType::Fire, AbilityType::Laser));

    Publish(R"({"merge_item_buy_max_level": 3, "power_boost_levels": "1"})");
    // No second Connect is needed, as the changed file is picked up while the world steps.
    EXPECT_TRUE(StepUntil([] { return GameConfig::MergeItemBuyMaxLevel() == 3; }));
    EXPECT_EQ(GameConfig::PowerBoostLevelDict().size(), 2u) << "the table is built once";
}

TEST_F(GameConfigTest, ANumberOutOfRangeDropsOnlyItsOwnKey) {
    // Both exponents are beyond what a double can hold. Each of these keys falls back to its
    // default and is logged once, while the first key still reads as 1.
    Publish(
        R"({"desired_merge_item_to_buy_each_level": 1, "skill_gate_base_hp": 1e999, "gun_range_multiplier": -1e400})");
    Connect();
    EXPECT_EQ(GameConfig::DesiredMergeItemToBuyEachLevel(), 1);
    EXPECT_EQ(GameConfig::SkillGateBaseHp(), 400);
    EXPECT_EQ(GameConfig::GunRangeMultiplier(), 0.1f);
    EXPECT_EQ(Logged("skill_gate_base_hp"), 1);
    EXPECT_EQ(Logged("gun_range_multiplier"), 1);
}

TEST_F(GameConfigTest, AbilityListsFarLongerThanPlayMakesReadAsTheirDefaults) {
    std::string many = "1";
    // Makes 300,000 entries, each valid by itself, so the length alone is what gets the list
    // refused.
    for (int i = 1; i < 300'000; ++i) many += ",1";
    Publish(R"({"initial_abilities": ")" + many + R"("})");
    Connect();
    const auto defaults = ElementsAre(AbilityType::Default, AbilityType::Fire, AbilityType::Rocket,
                                      AbilityType::Lightning, AbilityType::Ice);
    EXPECT_THAT(GameConfig::InitialAbilitiesList(), defaults);
    EXPECT_THAT(PlayerData::UnlockedAbilities(), defaults);

    // The limit also holds for a list that the game saved itself. With the published list that
    // makes two refusals, hence two log lines.
    PlayerData::SetUnlockedAbilities(std::vector<AbilityType>(2'000'000, AbilityType::Laser));
    EXPECT_THAT(PlayerData::UnlockedAbilities(), defaults);
    EXPECT_EQ(Logged("far more than play makes"), 2);
    PlayerData::SetUnlockedAbilities({AbilityType::Laser});
    EXPECT_THAT(PlayerData::UnlockedAbilities(), ElementsAre(AbilityType::Laser));
}

TEST_F(RunnerConfigTest, StatsAddUpAndAreCapped) {
    RunnerConfig::SetUpgradedPowerBonus(2);
    RunnerConfig::GateBonusPower() = 3;
    RunnerConfig::GateBonusFireRate() = 2;
    RunnerConfig::GateBonusRange() = -3;
    // The bonuses are added before multiplying: (5 + 2 + 3) * 1.5 = 15. A cap of zero or below
    // means no cap, 12 cuts the result and 20 leaves it alone.
    for (const auto& [cap, power] : {std::pair{0.f, 15.f}, {-1, 15}, {12, 12}, {20, 15}}) {
        EXPECT_FLOAT_EQ(RunnerConfig::CalculatePowerPerHit(5, 1.5f, cap), power);
    }
    // Two gate points add 1.5 to the fire rate, and three negative ones take 0.3 from the range.
    EXPECT_FLOAT_EQ(RunnerConfig::CalculateFireRate(20, 0), 21.5f);
    EXPECT_FLOAT_EQ(RunnerConfig::CalculateRange(15, 0), 14.7f);

    RunnerConfig::FireRateMultiplier() = 2;
    // Clear drops the gate bonuses but keeps the upgrade and the multiplier: 5 + 2 = 7 for power
    // and 20 * 2 = 40 for the fire rate.
    RunnerConfig::Clear();
    EXPECT_FLOAT_EQ(RunnerConfig::CalculatePowerPerHit(5, 1, 0), 7);
    EXPECT_FLOAT_EQ(RunnerConfig::CalculateFireRate(20, 0), 40);
    EXPECT_FLOAT_EQ(RunnerConfig::CalculateRange(15, 0), 15);
}

TEST_F(RunnerConfigTest, YearsPickTheGun) {
    using enum WeaponTypes;
    // The pairs sit on both sides of a threshold, which itself already belongs to the next gun.
    for (const auto& [years, gun] : {std::pair{399, COLTM1911}, {400, SAWEDSHOTGUN}, {5199, M249}, {5200, MINIGUN}}) {
        YearItemData::SetBonusYears(years);
        EXPECT_EQ(YearItemData::CurrentYearItem().Value(), gun) << years;
    }
    PlayerData::SetEquippedWeaponType(UZI);
    // Below zero no year item applies and the equipped gun counts. The largest integer must end at
    // the last gun without overflowing, and Clear resets the years.
    YearItemData::SetBonusYears(-20);
    EXPECT_EQ(YearItemData::CurrentYearItem().Value(), UZI);
    YearItemData::SetBonusYears(INT32_MAX);
    EXPECT_EQ(YearItemData::CurrentYearItem().Value(), MINIGUN);
    RunnerConfig::Clear();
    EXPECT_EQ(YearItemData::CurrentYearItem().Value(), UZI);
}

}  // namespace
}  // namespace game
