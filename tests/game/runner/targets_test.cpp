/*
 * Sets up barrels, year targets and a power target in a lane and checks what a hit sets off and
 * what it pays. Damage comes from the gun in the run or straight from ReceiveHit, and the payment
 * follows later, when pieces or loot arrive, so the tests step the game between a hit and the
 * check of the years.
 */
#include "engine/render/camera.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/runner/loot/loot_behaviour.h"
#include "game/runner/targets/breakable_exp_target_part_behaviour.h"
#include "game/runner/targets/collectable_target_behaviour.h"
#include "game/runner/targets/exp_targets.h"
#include "game/runner/targets/explosive_barrel_behaviour.h"
#include "game/runner/years/year_bar_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/year_item_data.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

class TargetTest : public LaneTest {};

TEST_F(TargetTest, BarrelsSetEachOtherOffAndSpareThePlayer) {
    StartRun(R"({ "extends": "sections/barrels",
                  "with": { "z": 20, "health": 8, "places": [[-2.4, 0], [0, 1], [2.4, 0], [2.4, 8]] } })",
             -2.4f);
    const auto barrels = All<ExplosiveBarrelBehaviour>();
    // The gun hits only the barrel in the runner's own lane. The two beside it go through the
    // blast, while the fourth stands 8 units further on, out of reach, and keeps its full health
    // of 8.
    ASSERT_TRUE(StepUntil([&] { return barrels[0]->Health <= 0; }));
    EXPECT_LE(barrels[2]->Health, 0);
    EXPECT_EQ(barrels[3]->Health, 8);

    Stand(false);
    player->HitReceived.Subscribe(this, [] { ADD_FAILURE() << "the blast hurt the player"; });
    // Moving the last barrel onto the player puts the blast where it would surely hurt if it
    // could.
    barrels[3]->Object().SetPosition(player->Object().Position());
    barrels[3]->ReceiveHit(8, {});
    StepSeconds(1.1);
    EXPECT_TRUE(All<ExplosiveBarrelBehaviour>().empty());
}

TEST_F(TargetTest, PiecesLeaveInProportionAndPayAtTheYearBar) {
    StartRun(R"({ "extends": "sections/year_targets", "with": { "z": 30, "count": 2, "years": 39, "health": 20 } })");
    Stand(false);
    const auto group = First<CollectableExpTargetBehaviour>();
    const auto targets = All<BreakableExpTargetBehaviour>();
    const auto top = First<BreakableExpTargetPartBehaviour>();
    targets[0]->ReceiveHit(5.5f, {});
    EXPECT_EQ(TextOf(*group, "Label"), "34.5");
    // The label falls at once, but nothing is paid until the pieces reach the bar.
    EXPECT_EQ(YearItemData::BonusYears(), 0);

    const auto bar = UiController::Instance()->YearBarController();
    bar->Open();
    Vec3 lastSeen{0};
    ASSERT_TRUE(StepUntil([&] {
        // The reference turns null when the piece is removed, so the last position seen has to be
        // noted on each frame before that.
        if (top) lastSeen = Camera::Main()->WorldToScreenPoint(top->Object().Position());
        return !top;
    }));
    EXPECT_LT(Distance(Vec2{lastSeen}, Vec2{bar->GetExpCollectionScreenPos()}), 30);
    StepSeconds(3);
    EXPECT_EQ(YearItemData::BonusYears(), 2 * 3);

    // The first target is hit again after it is spent. That extra hit must pay nothing, so the
    // total ends at 60 years, with the 6 already paid included.
    for (const auto& target : {targets[0], targets[0], targets[1]}) target->ReceiveHit(100, {});
    StepSeconds(5);
    EXPECT_EQ(YearItemData::BonusYears(), 20 * 3);
    EXPECT_FALSE(targets[0]->Object().IsActive());
}

TEST_F(TargetTest, YearsShotLooseChangeTheGunInMidRun) {
    StartRun(R"({ "extends": "sections/year_targets", "with": { "z": 20, "count": 1, "years": 500, "health": 8 } })");
    Equip(AbilityType::Ice);
    player->CurrentWeapon()->AddPart(WeaponPartTypes::Scope, 3, false, false);
    const auto abilities = player->Abilities();
    // The gun is replaced when enough years are in, so each check below asks the player for the
    // current weapon instead of keeping a reference to the old one.
    ASSERT_TRUE(StepUntil([this] { return player->CurrentWeapon()->Type() == WeaponTypes::SAWEDSHOTGUN; }));
    EXPECT_EQ(player->Abilities(), abilities);
    EXPECT_EQ(player->CurrentWeapon()->ActivePartDict().at(WeaponPartTypes::Scope)->Level(), 3);
    EXPECT_TRUE(player->CurrentWeapon()->IsFiring());
}

TEST_F(TargetTest, FlyingPiecesGoWithTheirLevel) {
    StartRun(R"({ "extends": "sections/year_targets", "with": { "z": 60 } })");
    const auto piece = First<BreakableExpTargetPartBehaviour>();
    First<BreakableExpTargetBehaviour>()->ReceiveHit(100, {});
    StepSeconds(0.3);
    // Destroys the level 0.3 seconds after the hit, with pieces still in the air; four seconds
    // later they must be gone and have paid nothing.
    SceneController::LevelRoot()->Destroy();
    StepSeconds(4);
    EXPECT_FALSE(piece);
    EXPECT_EQ(YearItemData::BonusYears(), 0);
}

TEST_F(TargetTest, AFullMeterOpensTheChestOnceAndTheTouchPaysOnce) {
    StartRun(R"({ "extends": "sections/power_target", "with": { "z": 24, "power": 10, "drain": 1, "years": 100 } })",
             2.6f);
    const auto target = First<CollectableTargetBehaviour>();
    EXPECT_EQ(TextOf(*target, "Mark4"), "8");
    ASSERT_TRUE(StepUntil([] { return !All<LootBehaviour>().empty(); }));
    Stand(false);
    StepSeconds(1.5);
    // The target stands at z = 24, so the loot has come out towards the runner.
    EXPECT_LT(First<LootBehaviour>()->Object().Position().z, 23);
    target->ReceiveHit(1000, {});
    StepSeconds(2);
    // The huge hit fills the meter to its limit of 10, and two seconds of draining at 1 a second
    // leave 8. Filling it again brings no second chest.
    EXPECT_NEAR(target->CurrentPower(), 8, 0.1);
    EXPECT_EQ(All<LootBehaviour>().size(), 1u);

    player->ToggleMovement(true);
    ASSERT_TRUE(StepUntil([&] { return !target->CanReceiveHit(); }));
    // The touch has already collected it, so this further call must not add to the years.
    target->GetCollected();
    // 100 years over a power of 10 make 10 years for each unit left in the meter; the tolerance
    // covers rounding and draining.
    EXPECT_NEAR(YearItemData::BonusYears(), target->CurrentPower() * 10, 1.5);
    EXPECT_TRUE(StepUntil([&] { return !target; }, 0.5));
}

}  // namespace
}  // namespace game
