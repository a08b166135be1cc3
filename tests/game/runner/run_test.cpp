/*
 * Follows a run from its start to its end: steering, hits, end blocks, the prize tour and what
 * carries over to the next run. RunTest cases start in a lane at once, while RunStartTest cases
 * launch the game after a number of levels and press the buttons themselves. Progress is set
 * through the static player data, often before the launch, so that the level is built from it.
 * Endings and costs are read back from events, saved state, analytics and texts on the screen.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/runner/ending/breakable_behaviour.h"
#include "game/runner/ending/end_block_series.h"
#include "game/runner/ending/high_score_behaviour.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/flow/camera_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_empty_lane_fixture.h"
#include "tests/support/game_framing.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

using RunTest = LaneTest;
using RunStartTest = EmptyLaneTest;

TEST_F(RunTest, DragsPastTheKerbStopAtItAndTurnBackAtOnce) {
    StartRun("");
    const float range = player->Movement().MoveRange();
    driver->Press(driver->At(0.05f, 0.7f));
    driver->MoveTo(driver->At(0.95f, 0.7f), 0.5);
    EXPECT_NEAR(player->Object().Position().x, range, 0.05f);

    driver->MoveTo(driver->At(0.85f, 0.7f), 0.1);
    // The finger went on well past the point where the runner met the kerb. If that surplus were
    // stored, this short way back would only use it up and the runner would not leave the kerb.
    EXPECT_LT(player->Object().Position().x, range - 0.5f);
}

TEST_F(RunTest, AHitCostsYearsAndScattersMoneyThatCanBePickedUpAgain) {
    StartRun("");
    Stand(false);
    PlayerData::SetPlayerMoney(100);
    YearItemData::SetBonusYears(20);
    player->ReceiveHit(12.9f, {});
    const int left = PlayerData::PlayerMoney();
    // A hit of 12.9 costs 12 whole years: 20 - 12 = 8.
    EXPECT_EQ(YearItemData::BonusYears(), 8);
    // The loss comes in sevens, from one to three of them, and is not tied to the size of the hit
    // in this check.
    EXPECT_THAT(100 - left, testing::AnyOf(7, 14, 21));

    StepSeconds(1);
    player->ToggleMovement(true);
    // Running on for 10 units takes the player over the scattered money; the second of waiting
    // before it gives the money time to land.
    RunTo(player->Object().Position().z + 10);
    EXPECT_GT(PlayerData::PlayerMoney(), left);
}

TEST_F(RunTest, ABlockEndsTheRunWithAFallingGunARecordAndOneMoneyReport) {
    StartRun("");
    RunnerConfig::OnMoneyGateCollected(30);
    // With the gun silent no block is shot away, so the runner has to end the run by touching one.
    player->ToggleShooting(false);
    std::vector<LevelBehaviour::LevelCompletionTypes> endings;
    LevelBehaviour::Completed.Subscribe(this, [&](bool, auto type) { endings.push_back(type); });
    ASSERT_TRUE(StepUntil([&] { return !endings.empty(); }, 60));
    // A second completion, with another type, must neither raise the event again nor repeat the
    // money report.
    SceneController::Instance()->CurrentLevel()->CompleteLevel(true, LevelBehaviour::LevelCompletionTypes::Default);
    StepSeconds(0.6);

    EXPECT_THAT(endings, testing::ElementsAre(LevelBehaviour::LevelCompletionTypes::HittingBreakable));
    // A body that is not kinematic is moved by physics; one within 8 units of the player is taken
    // for the dropped gun.
    EXPECT_THAT(All<Rigidbody>(), testing::Contains(testing::Truly([this](const Ref<Rigidbody>& body) {
                    return !body->IsKinematic() && Distance(body->Object().Position(), player->Object().Position()) < 8;
                })));
    EXPECT_GT(HighScoreBehaviour::HighScore(), 0);
    EXPECT_EQ(TextOf(*HighScoreBehaviour::Instance(), "Title"), "New Record");
    EXPECT_THAT(TakeAnalytics(DataFolder()),
                testing::Contains("product resource Source Money 30.0 Core MoneyGates").Times(1));
}

TEST_F(RunTest, ABlockRoundsEachHitToEvenAndBreaksBelowOne) {
    StartRun("");
    Stand(false);
    const auto block = First<BreakableBehaviour>();
    // What is left after the hit is rounded, not the damage, and halves go to the even number: 10
    // - 2.5 = 7.5 gives 8, but 9 - 2.5 = 6.5 gives 6. The multiplier scales the damage, so 10 - 2
    // * 3.5 = 3. Finally 3 - 2.5 = 0.5 rounds to 0, and the block takes no more hits.
    for (const auto& [number, multiplier, damage, left] :
         {std::tuple{10, 1.f, 2.5f, 8}, {9, 1.f, 2.5f, 6}, {10, 3.5f, 2.f, 3}, {3, 1.f, 2.5f, 0}}) {
        block->Initialize(number, 1, multiplier);
        block->ReceiveHit(damage, {});
        EXPECT_EQ(block->Number(), left);
        EXPECT_EQ(block->CanReceiveHit(), left > 0);
    }
}

TEST_F(RunStartTest, EndBlocksGrowWithTheAbilitiesWon) {
    LaunchAfter(1);
    const std::vector<AbilityType> all = EnumValues<AbilityType>();
    // Each row holds the number of unlocked abilities and the first four block numbers. The gaps
    // widen within a row: 20, 33, 51, 74 rises by 13, 18 and 23.
    const std::pair<std::size_t, std::array<int, 4>> cases[] = {
        {5, {20, 33, 51, 74}}, {6, {60, 63, 70, 81}}, {7, {70, 75, 86, 103}}, {18, {32550, 39051, 52054, 71559}}};
    for (const auto& [unlocked, numbers] : cases) {
        PlayerData::SetUnlockedAbilities({all.begin(), all.begin() + unlocked});
        const EndBlockSeries series = EndBlockSeries::Current();
        EXPECT_EQ((std::array{series.At(1), series.At(2), series.At(3), series.At(4)}), numbers) << unlocked;
    }
    // Where the tuning leaves the plain bullet out, none is left to win once all the others are won.
    PlayerData::SetUnlockedAbilities({all.begin() + 1, all.end()});
    EXPECT_EQ(EndBlockSeries::Current().At(1), 180);
}

TEST_F(RunStartTest, TheEndPrizeTourFliesClearOfTheEndBlocks) {
    constexpr float Clearance = 3;  // World units between the camera and any end block or its number.
    // With one gun the end blocks are fewer and further apart.
    for (const std::vector<WeaponTypes>& guns :
         {std::vector{WeaponTypes::COLTM1911}, std::vector{WeaponTypes::COLTM1911, WeaponTypes::SAWEDSHOTGUN}}) {
        SCOPED_TRACE(guns.size());
        // Each set of guns needs a fresh game, because the unlocked weapons must be in place
        // before the level is launched.
        Restart();
        PlayerData::SetUnlockedWeapons(guns);
        // Default serves as the mark for "no prize shown yet"; the wait below ends when the game
        // writes another type.
        PlayerData::SetLastShowedRewardAbilityType(AbilityType::Default);
        LaunchAfter(1);
        const std::vector<Ref<BreakableBehaviour>> blocks = World::FindAll<BreakableBehaviour>();
        Press("Start");

        const Ref<VirtualCamera> prizeCamera =
            CameraController::Instance()->GetVirtualCamera(CameraType::EndRewardCamera);
        bool sawThePrize = false;
        // Starts at infinity so that the first block measured replaces it.
        float nearest = HUGE_VALF;
        ASSERT_TRUE(StepUntil([&] {
            // Once true it stays true. It proves that the tour's camera was really in front, since
            // a skipped tour could pass the distance check for no reason.
            sawThePrize |= VirtualCamera::Foremost() == prizeCamera;
            for (const auto& block : blocks) {
                nearest = std::min(nearest, framing::DistanceTo(block->Object(), Camera::Main()->Object().Position()));
            }
            return PlayerData::LastShowedRewardAbilityType() != AbilityType::Default;
        }));
        EXPECT_TRUE(sawThePrize);
        EXPECT_GT(nearest, Clearance);
    }
}

TEST_F(RunStartTest, EveryTenthLevelIsAnnouncedAndGunsWonBeforeTheStartJoinTheRun) {
    LaunchAfter(10);
    RunnerConfig::ActivateTripleShoot();
    Press("Start");
    StepSeconds(1);
    // One second after Start there is still no gun, since the announcement holds the run back
    // until Continue is pressed.
    EXPECT_FALSE(Player().CurrentWeapon());

    Press("Continue");
    Press("Card0");
    // The triple shot was switched on before there was a gun, and its two clones must still appear
    // with the first one.
    EXPECT_EQ(Player().CloneWeapons().size(), 2u);
}

TEST_F(RunStartTest, AFrenzyEndsWithItsRun) {
    PlayerData::SetUnlockedAbilities(EnumValues<AbilityType>());  // No end prize is left to hold up the finish.
    PlayerData::SetUnlockedWeapons({WeaponTypes::SPAS12});
    PlayerData::SetEquippedWeaponType(WeaponTypes::SPAS12);
    LaunchAfter(5);
    StartRun();
    Press("Card0");
    GunBehaviour& gun = *Player().CurrentWeapon();
    // Read before the frenzy is added, as the value that both the armory and the next run are
    // compared with.
    const float ownRate = gun.BaseFireRate();
    gun.AbilityRoulette()->AddAbility(AbilityType::Frenzy);
    ASSERT_TRUE(StepUntil([&] { return gun.FireRate() > ownRate; }));

    driver->PressKey(Key::V);
    // Past the end panel and the charm that is offered after it.
    ASSERT_TRUE(StepUntil([&] { return driver->Tap("NoThanks"), CanPress("TabArmory"); }, 30));
    Press("TabArmory");
    const Ref<SceneObject> shown = World::Find<WeaponInventoryPanelView>()->Object().Find("FireRate/Value");
    // The `g` format drops trailing zeros, as the panel does: 2.50 reads "2.5".
    EXPECT_EQ(shown->Get<Text>()->GetText(), fmt::format("{:g}", ownRate));

    Press("TabGame");
    Press("Start");
    ASSERT_TRUE(StepUntil([] { return bool(Player().CurrentWeapon()); }));
    // The weapon is fetched anew, because `gun` refers to the one from the first run.
    EXPECT_FLOAT_EQ(Player().CurrentWeapon()->FireRate(), ownRate);
}

}  // namespace
}  // namespace game
