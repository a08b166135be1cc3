/*
 * Checks the prices and the worth of pickups against set progress, and that the asset service has
 * a picture for each gun, reward and ability. EconomyTest spawns its own controller with a base
 * price of 100, so the numbers do not hang on the game's tuning of that price.
 */
#include <set>

#include "engine/ui/graphics/sprite.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/factory.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using AssetsTest = GameTest;

class EconomyTest : public GameTest {
protected:
    // Spawned while the fixture is built, after the GameTest base that it relies on. The reference
    // points to the component in the world and does not own it.
    EconomyController& economy =
        *Spawn<EconomyController>(R"({"components": {"EconomyController": {"mergeItemBasePrice": 100}}})");
};

TEST_F(EconomyTest, EachPieceCostsOneBasePriceMore) {
    // Exactly enough for three pieces at 100, 200 and 300, so the fourth, at 400, cannot be
    // bought.
    PlayerData::SetPlayerMoney(100 + 200 + 300);
    for (int piece = 0; piece < 3; ++piece) {
        EXPECT_TRUE(economy.CanBuyMergeItem());
        economy.MergeItemBought();
    }
    EXPECT_EQ(PlayerData::PlayerMoney(), 0);
    EXPECT_FALSE(economy.CanBuyMergeItem());
    EXPECT_EQ(economy.CalculateMergeItemPrice(), 400);
    EXPECT_EQ(economy.CalculateMergeItemPrice(0), 100);
    // The price stops at the largest int instead of overflowing, as 100 times such a count would.
    EXPECT_EQ(economy.CalculateMergeItemPrice(INT32_MAX), INT32_MAX);
}

TEST_F(EconomyTest, AbilityPricesFollowTheLevelAndTheBonus) {
    EXPECT_EQ(economy.GetAbilityUpgradePrice(2), 450);
    PlayerData::SetUpgradeIncomeBonus(1.3f);
    // 195 is 150 * 1.3, and the 450 for level 2 above is 150 * 3, so the price grows by 150 a
    // level before the bonus.
    EXPECT_EQ(economy.GetAbilityUpgradePrice(0), 195);
}

TEST_F(EconomyTest, PickupsGrowWithTheLevelsCompleted) {
    const auto worths = [] {
        std::set<int> seen;
        // The worth is random. A hundred rolls go into a set, which sorts them and drops repeats,
        // so ElementsAre demands that each worth turns up and no other does.
        for (int roll = 0; roll < 100; ++roll) seen.insert(EconomyController::GetMoneyLootPrice());
        return seen;
    };
    EXPECT_THAT(worths(), ElementsAre(1, 2, 3));
    PlayerData::SetCompletedLevelCount(98);
    EXPECT_THAT(worths(), ElementsAre(5, 10, 14, 19));
    PlayerData::SetLootIncomeMultiplier(2);
    // The multiplier is applied before rounding: 10 becomes 19 and 19 becomes 37, not 20 and 38.
    EXPECT_THAT(worths(), ElementsAre(10, 19, 28, 37));
}

TEST_F(AssetsTest, EveryGunAbilityAndRewardHasAnIcon) {
    const AssetController& assets = *Spawn<AssetController>("services/assets");
    for (const auto gun : EnumValues<WeaponTypes>()) {
        // Compares two truths, so None must have no icon just as every other gun must have one.
        EXPECT_EQ(bool(assets.GetWeaponIcon(gun)), gun != WeaponTypes::None) << EnumName(gun);
    }
    for (const auto reward : EnumValues<RewardType>()) {
        EXPECT_EQ(bool(assets.GetRewardIcon(reward)), reward != RewardType::None) << EnumName(reward);
    }
    for (const auto ability : EnumValues<AbilityType>())
        EXPECT_TRUE(assets.GetAbilityIcon(ability)) << EnumName(ability);
    EXPECT_TRUE(Factory::Instance()->GetCartoonExplosionParticle());
}

}  // namespace
}  // namespace game
