/*
 * Spawns props alone or in a lane and checks where they are after a set time: a mover on a path, a
 * gate that flees, and two hands that strike.
 */
#include "game/runner/gates/gate_behaviour.h"
#include "game/runner/props/hands.h"
#include "game/runner/props/path_movers.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

class PropTest : public LaneTest {};

TEST_F(PropTest, APathMoverGoesThereAndBackAtItsSpeed) {
    const auto mover = Spawn(R"({ "components": { "WaypointPath": { "waypoints": [[0, 0, 0], [10, 0, 0], [10, 0, 20]] },
                                                  "PathMoverBehaviour": { "speed": 10, "delay": -1, "looping": true } } })");
    StepSeconds(2);
    // At speed 10, two seconds cover 20 units: 10 along x and then 10 along z.
    EXPECT_LT(Distance(mover->Position(), {10, 0, 10}), 0.4f);
    StepSeconds(3.5);
    // After 5.5 seconds it has covered 55 units: 30 to the end of the path and 25 back, which is
    // 20 along z and 5 along x.
    EXPECT_LT(Distance(mover->Position(), {5, 0, 0}), 0.4f);
    mover->Get<PathMoverBehaviour>()->SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(Distance(mover->Position(), {5, 0, 0}), 0.4f);
}

TEST_F(PropTest, AGateFleesOnlyOnceItIsShot) {
    StartRun(R"({ "extends": "sections/fleeing_gate", "with": { "z": 36, "from": -1 } })", -2);
    const auto gate = First<GateBehaviour>();
    RunTo(12);
    // The runner is still too far off at z = 12 for the gate to have moved; by z = 40 it has gone
    // 4 across and 8 ahead.
    EXPECT_EQ(gate->Object().Position(), Vec3(-2, 0, 36));
    RunTo(40);
    EXPECT_EQ(gate->Object().Position(), Vec3(2, 0, 44));
}

TEST_F(PropTest, TheLeftHandSlapsAndComesBack) {
    const auto hand = Spawn<LeftHandBehaviour>(R"({ "extends": "lane/props/left_hand", "position": [1, 2, 3] })");
    const auto target = Spawn(R"({ "position": [5, 0, 9] })");
    Step();
    hand->SlapObjectToRail(*target);
    StepSeconds(0.18);
    EXPECT_LT(Distance(hand->Object().Position(), target->Position()), 0.5f);
    StepSeconds(0.7);
    // The return has to be exact and leave the hand without a parent, whereas the slap itself need
    // only come within half a unit of the target.
    EXPECT_EQ(hand->Object().Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(hand->Object().Parent());
}

TEST_F(PropTest, TheRightHandKeepsItsWeaponAndStrikes) {
    const auto hand = Spawn<RightHandBehaviour>(
        R"({ "extends": "lane/props/right_hand", "components": { "RightHandBehaviour": { "currentWeapon": "Mallet" } } })");
    int blows = 0;
    HandAnimationEventReceiver::HandHit.Subscribe(this, [&] { ++blows; });
    hand->OnCurrentWeaponStatusChanged();
    // Waiting for a second blow shows that the hand goes on striking after one call.
    EXPECT_TRUE(StepUntil([&] { return blows == 2; }));
    EXPECT_TRUE(hand->Object().Find("Mallet"));
}

}  // namespace
}  // namespace game
