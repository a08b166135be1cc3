/*
 * Checks upgrades on two levels: single BonusUpgrade objects built from a line of JSON, for
 * prices, bonuses and limits, and the real buttons in a launched game, for payment, saving and
 * visibility. Levels count from 1, so an upgrade with four levels adds its bonus three times. The
 * launched tests set levels and money before the launch, because the buttons are hidden at the
 * start of the game.
 */
#include "framework/saved/saved.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/upgrades/bonus_upgrade.h"
#include "game/merge/upgrades/upgrade_controller.h"
#include "game/merge/upgrades/upgrade_element_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

class UpgradeTest : public ShellTest {
protected:
    // The fields go into the JSON as they are, after a comma, so they must be complete members
    // without a comma at the end. Doubled braces are how fmt writes a single one.
    Ref<BonusUpgrade> Make(const std::string& id, const std::string& fields) {
        const auto upgrade = Spawn<BonusUpgrade>(fmt::format(
            R"({{ "components": {{ "BonusUpgrade": {{ "id": "{}", "basePrice": 100, {} }} }} }})", id, fields));
        upgrade->Initialize();
        return upgrade;
    }

    void LaunchWith(int money) {
        SkipLevels(3);
        PlayerData::SetPlayerMoney(money);
        LaunchToLevel();
    }

    static Ref<IUpgrade> OnSale(const std::string& id) { return UpgradeController::Instance()->Get(id); }
};

TEST_F(UpgradeTest, ThePriceAddsEachIncrementAndThenRepeatsTheLast) {
    const auto upgrade = Make("test", R"("type": "Power", "priceIncrements": [50, 75])");
    // Each increment is used once and the last one goes on: 100, +50 = 150, +75 = 225, +75 = 300,
    // +75 = 375. Without a maxLevel the levels do not end either.
    for (const int price : {100, 150, 225, 300, 375}) {
        EXPECT_EQ(upgrade->Price(), price) << "level " << upgrade->Level();
        upgrade->SetLevel(upgrade->Level() + 1);
    }
    EXPECT_FALSE(upgrade->IsMaxLevel());
}

TEST_F(UpgradeTest, EachTypeAddsToItsOwnBonusForTheLevelsThatFit) {
    // Three steps of 2.5 make 7.5, while years are whole numbers: each step counts as 2, so three
    // give 6 and not 7.
    const std::tuple<std::string, std::function<float()>, float> cases[] = {
        {"FireRate", RunnerConfig::UpgradedFireRateBonus, 7.5f},
        {"FireRange", RunnerConfig::UpgradedFireRangeBonus, 7.5f},
        {"Power", RunnerConfig::UpgradedPowerBonus, 7.5f},
        {"Income", RunnerConfig::UpgradedIncomeBonus, 7.5f},
        {"Year", YearItemData::AddedYears, 6},
    };
    for (const auto& [type, bonus, expected] : cases) {
        SCOPED_TRACE(type);
        const auto upgrade = Make(type, R"("bonusPerLevel": 2.5, "maxLevel": 4, "type": ")" + type + '"');
        // A zero here shows that the types tried before have not leaked into this bonus.
        EXPECT_EQ(bonus(), 0);
        upgrade->SetLevel(9);
        // Level 9 was already held at 4, so asking for 5 must not add the bonus again.
        upgrade->SetLevel(5);
        EXPECT_EQ(bonus(), expected);
        EXPECT_EQ(Saved::Read("upgrade_" + type + "_lvl", 0), 4);
    }
}

TEST_F(UpgradeTest, APurchaseTakesThePriceStrengthensTheGunAndOutlivesARestart) {
    const auto gunPower = [] {
        // The gun is set up anew before each reading, so that its damage includes the upgrades of
        // that moment.
        const auto gun = AssetController::Instance()->GetWeapon(WeaponTypes::COLTM1911);
        gun->InitForDisplay();
        return gun->Damage();
    };
    LaunchWith(0);
    const float before = gunPower();
    PlayerData::SetPlayerMoney(OnSale("power")->Price() - 1);
    EXPECT_FALSE(CanPress("UpgradePower"));
    // The one coin that was missing brings the balance to exactly the price, which must be enough.
    PlayerData::AddMoney(1);
    Press("UpgradePower");
    EXPECT_EQ(PlayerData::PlayerMoney(), 0);
    EXPECT_FALSE(CanPress("UpgradePower"));
    const float after = gunPower();
    EXPECT_GT(after, before);

    Restart();
    LaunchToLevel();
    EXPECT_TRUE(Shows("LV 2"));
    EXPECT_EQ(gunPower(), after);
}

TEST_F(UpgradeTest, TheLastLevelOfTheSlotUpgradeOpensTheLastSlot) {
    LaunchWith(100'000);
    const auto save = MergeSaveController::Instance();
    for (int slots = save->UnlockedSlotCount(); slots < save->MaxMergeSlotCount(); ++slots) {
        Press("UpgradeNewSlot");
        StepSeconds(0.2);
        ASSERT_EQ(save->UnlockedSlotCount(), slots + 1);
    }
    // The qualified name calls the base class version and skips any override, so this proves that
    // the level count itself ends together with the slots. The cast throws if the upgrade is of
    // another type.
    EXPECT_TRUE(dynamic_cast<BonusUpgrade&>(*OnSale("new_slot")).BasicUpgrade::IsMaxLevel());
    EXPECT_TRUE(Shows("MAX"));
    EXPECT_FALSE(CanPress("UpgradeNewSlot"));
}

TEST_F(UpgradeTest, NothingIsChargedWhenNoLevelOrSlotIsLeft) {
    LaunchWith(1'000'000);
    OnSale("power")->SetLevel(1000);
    OnSale("fire_rate")->SetLevel(1000);
    // This fills the slot count without raising the level of the slot upgrade, so having no slot
    // left must stop the purchase by itself.
    MergeSaveController::SetUnlockedSlotCount(MergeSaveController::Instance()->MaxMergeSlotCount());

    for (const auto& element : UpgradeController::Instance()->Object().GetAllInChildren<UpgradeElementController>()) {
        // The direct call goes past the disabled buttons, so the purchase has to refuse on its
        // own.
        element->PurchaseUpgradeWithFunds();
    }
    EXPECT_EQ(PlayerData::PlayerMoney(), 1'000'000);
    EXPECT_FALSE(CanPress("UpgradeNewSlot"));
}

TEST_F(UpgradeTest, TheButtonsShowBetweenRunsFromTheSecondLevelOn) {
    // The flag alone does not bring the buttons; completed levels do, as the second launch shows.
    PlayerData::SetFirstLevelPlayed(true);
    LaunchToLevel();
    EXPECT_FALSE(Shows("POWER"));

    Restart();
    LaunchWith(0);
    EXPECT_TRUE(Shows("POWER"));
    // The last request holds, also one made while they scale.
    for (const bool shown : {true, false, true}) {
        // The opposite request comes immediately before, so the second one arrives while the first
        // is still being carried out.
        UiController::Instance()->ToggleUpgradeButtons(!shown);
        UiController::Instance()->ToggleUpgradeButtons(shown);
        StepSeconds(1);
        EXPECT_EQ(Shows("POWER"), shown);
    }
    Press("Start");
    StepSeconds(1);
    EXPECT_FALSE(Shows("POWER"));
}

}  // namespace
}  // namespace game
