/*
 * Drives a runner over belts and into spikes, and watches a mover on its own, checking speeds,
 * push counts and positions at chosen points.
 */
#include "game/runner/obstacles/kick_back_obstacle_behaviour.h"
#include "game/runner/obstacles/mover_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_lane_fixture.h"

namespace game {
namespace {

class ObstacleTest : public LaneTest {};

TEST_F(ObstacleTest, BeltsChangeTheSpeedWhileTheRunnerIsOnThem) {
    StartRun(R"({ "extends": "sections/conveyor_row", "with": { "z": 10, "slow": -1 } })", -2);
    RunTo(12);
    // The three checks fit a plain speed of 6: the slow belt takes 2 away, the fast one at the
    // other side adds 2, and past the row the change is gone.
    EXPECT_FLOAT_EQ(player->Movement().ForwardSpeed(), 4);
    SteerTo(2);
    EXPECT_FLOAT_EQ(player->Movement().ForwardSpeed(), 8);
    RunTo(26);
    EXPECT_FLOAT_EQ(player->Movement().ForwardSpeed(), 6);
}

TEST_F(ObstacleTest, AnObstaclePushesAsOftenAsItMayAndThenGoes) {
    PlayerData::SetPlayerMoney(100);
    StartRun(R"({ "extends": "lane/obstacles/spikes", "position": [0, 0, 15],
                  "components": { "KickBackObstacleBehaviour": { "collisionCount": 2 } } })");
    int pushes = 0;
    player->MoneyDropped.Subscribe(this, [&] { ++pushes; });
    RunTo(18);
    // One obstacle pushes twice, as its collisionCount allows, and is then switched off rather
    // than destroyed, so First still finds it.
    EXPECT_EQ(pushes, 2);
    EXPECT_FALSE(First<KickBackObstacleBehaviour>()->Object().IsActive());
}

TEST_F(ObstacleTest, AMoverGoesThereAndBackAndStartsAnewWhereItWasStopped) {
    const auto mover = Spawn<MoverBehaviour>(
        R"({ "components": { "MoverBehaviour": { "speed": 2, "relativeMovement": [4, 0, 0] } } })");
    StepSeconds(3);
    EXPECT_NEAR(mover->Object().Position().x, 2, 0.1);
    mover->SetEnabled(false);
    StepSeconds(1);
    mover->SetEnabled(true);
    StepSeconds(2);
    // Stopped at x = 2 on its way back, it takes that point as its new start and travels 4 further
    // to 6. Had it resumed the old trip, it would be at 2 again.
    EXPECT_NEAR(mover->Object().Position().x, 6, 0.1);
}

}  // namespace
}  // namespace game
