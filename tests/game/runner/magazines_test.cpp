/*
 * Checks how shots fill magazines, how full ones add to the collector's count of rockets, and how
 * that count opens the two skill gates. StartWith builds the lane and must come first in a test,
 * as it sets the magazine, the collector and the gates that the checks use. A magazine is finished
 * when its reference becomes empty, and the tests wait for that before they read the count.
 */
#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/runner/gates/gate_behaviour.h"
#include "game/runner/magazines/collectable_magazine_behaviour.h"
#include "game/runner/magazines/collector_behaviour.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

/// Magazines of six from z = 20 on. More than 6 shots open the left gate, and more than 12 the right one.
class MagazineTest : public LaneTest {
protected:
    // The magazines are a JSON list with one x for each: "[-2, -2]" puts two on the left.
    void StartWith(const std::string& magazines, float x) {
        StartRun(R"({ "extends": "sections/skill_gates", "with": { "z": 20, "magazines": )" + magazines + "} }", x);
        CollectableMagazineBehaviour::MagazineBecomeFull.Subscribe(this, [this] { ++filled; });
        magazine = First<CollectableMagazineBehaviour>();
        collector = First<CollectorBehaviour>();
        gates = All<GateBehaviour>();
    }

    int filled = 0;
    Ref<CollectableMagazineBehaviour> magazine;
    Ref<CollectorBehaviour> collector;
    std::vector<Ref<GateBehaviour>> gates;
};

TEST_F(MagazineTest, FullMagazinesRideTheBeltAndOpenASkillGate) {
    StartWith("[-2, -2]", -2);
    int points = 0;
    RunnerConfig::AbilitySelectionActivated.Subscribe(this, [&](int count) { points = count; });

    RunTo(10);
    Stand(true);
    ASSERT_TRUE(StepUntil([this] { return !magazine; }));
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(collector->TotalCollectedRocketCount(), 6);
    // Six rockets are not yet more than 6, so the left gate stays shut until the second magazine.
    EXPECT_TRUE(gates[0]->IsBlocked());

    player->ToggleMovement(true);
    RunTo(24);
    Stand(true);
    // Twelve is more than 6 but not more than 12, so only the left gate opens.
    ASSERT_TRUE(StepUntil([this] { return collector->TotalCollectedRocketCount() == 12; }));
    EXPECT_FALSE(gates[0]->IsBlocked());
    EXPECT_TRUE(gates[1]->IsBlocked());

    player->ToggleMovement(true);
    ASSERT_TRUE(StepUntil([&] { return points > 0; }));
    EXPECT_EQ(points, 1);
}

TEST_F(MagazineTest, AVolleyWithinOneTurnFillsItOnce) {
    StartWith("[0]", 0);
    // The player's own gun is kept silent, so that just the nine shots below count.
    Stand(false);
    // Nine shots reach a magazine for six together. The three too many must neither fill it again
    // nor raise the count to 9.
    for (int i = 0; i < 9; ++i) {
        SpawnShot(Template<ProjectileBehaviour>{"shots/bullet"}, {0, 1, 17}, {})->Launch(axis::Forward, 1, 10);
    }
    ASSERT_TRUE(StepUntil([this] { return !magazine; }));
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(collector->TotalCollectedRocketCount(), 6);
}

TEST_F(MagazineTest, AnEmptyMagazineAddsNothingAndLockedGatesGiveNothing) {
    StartWith("[-2]", -2);
    player->ToggleShooting(false);
    RunTo(40);
    EXPECT_FALSE(magazine);
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(collector->TotalCollectedRocketCount(), 0);
    // A gate that was taken stops receiving hits, so this shows that the runner went through
    // without collecting it.
    EXPECT_TRUE(gates[0]->CanReceiveHit());
}

TEST_F(MagazineTest, ADoubleSidedMagazineTakesTwiceAsMany) {
    StartWith("[0]", 0);
    // Activated when the magazine is already on the lane, and it still has to take 12 instead of
    // 6.
    RunnerConfig::ActivateDoubleSidedMagazine();
    RunTo(10);
    Stand(true);
    ASSERT_TRUE(StepUntil([this] { return !magazine; }));
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(collector->TotalCollectedRocketCount(), 12);
}

TEST_F(MagazineTest, DamageToTheGatesCountsAsRockets) {
    StartWith("[0]", 0);
    // The hit goes to the right gate, yet the left one opens, since both depend on the collector's
    // single count.
    gates[1]->ReceiveHit(305, {});
    EXPECT_EQ(collector->TotalCollectedRocketCount(), 12);
    EXPECT_FALSE(gates[0]->IsBlocked());
    EXPECT_TRUE(gates[1]->IsBlocked());
}

}  // namespace
}  // namespace game
