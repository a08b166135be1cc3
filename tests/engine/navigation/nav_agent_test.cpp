/*
 * Walks an agent over box-shaped surfaces and checks its speed, stopping, detours, turning and its
 * behaviour at edges. The fixture lays two floors end to end and puts the agent at the origin;
 * tests set a destination and step the world until the agent reports that it has arrived. Surfaces
 * spawned later must change the next path.
 */
#include "engine/navigation/nav_agent.h"

#include "tests/support/fixture.h"

namespace engine {
namespace {

class NavAgentTest : public WorldTest {
protected:
    NavAgentTest() {
        // The boxes are centred at z = 0 and z = 20 with their tops at y = 0. Together they cover
        // x from -4 to 4 and z from -10 to 30, and meet at z = 10.
        Spawn(
            R"({"children": [{"repeat": 2, "position": [0, -0.5, "=i * 20"], "components": {"NavSurface": {"size": [8, 1, 20]}}}]})");
        agent = Spawn<NavAgent>(R"({"components": {"NavAgent": {"speed": 4, "angularSpeed": 360}}})");
    }

    Vec3 Position() const { return agent->Object().Position(); }
    bool Arrived() const { return agent->RemainingDistance() <= agent->stoppingDistance; }
    // True once the agent has stopped as near as it can get, which need not be the destination
    // itself.
    bool WalkTo(Vec3 destination) {
        return agent->SetDestination(destination) && StepUntil([&] { return Arrived(); }, 20);
    }

    Ref<NavAgent> agent;
};

TEST_F(NavAgentTest, WalksAcrossSurfacesAtItsSpeedAndStopsShortByItsStoppingDistance) {
    agent->stoppingDistance = 1;
    ASSERT_TRUE(agent->SetDestination({2, 0, 26}));
    StepSeconds(2);
    EXPECT_NEAR(Length(agent->Velocity()), 4, 1e-3f);

    agent->isStopped = true;
    const Vec3 halted = Position();
    StepSeconds(1);
    // Exact equality: a stopped agent must not creep. It keeps its destination and walks on when
    // released.
    EXPECT_EQ(Position(), halted);

    agent->isStopped = false;
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    Step();
    EXPECT_NEAR(Distance(Position(), {2, 0, 26}), 1, 0.01f);
    EXPECT_NEAR(Position().y, 0, 1e-3f);
    EXPECT_EQ(agent->Velocity(), Vec3{0});
}

TEST_F(NavAgentTest, GoesAroundAnObstacleThatAppearedSinceItsLastWalk) {
    // A first walk, so that paths have already been found before the obstacle appears.
    ASSERT_TRUE(WalkTo({0, 0, 1}));
    Spawn(R"({"position": [-1, 1, 6], "components": {"NavSurface": {"size": [6, 2, 2], "walkable": false}}})");

    ASSERT_TRUE(agent->SetDestination({0, 0, 14}));
    ASSERT_TRUE(StepUntil([&] { return Position().z > 6; }));
    // The obstacle covers x from -4 to 2 and z from 5 to 7, so at z = 6 the only free way is
    // beyond x = 2.
    EXPECT_GT(Position().x, 2);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    EXPECT_LT(Distance(Position(), {0, 0, 14}), 0.01f);
}

TEST_F(NavAgentTest, TurnsToItsWayUnlessItStrafes) {
    agent->updateRotation = false;
    ASSERT_TRUE(WalkTo({3, 0, 0}));
    EXPECT_LT(Angle(agent->Object().Forward(), axis::Forward), 1);

    agent->updateRotation = true;
    ASSERT_TRUE(WalkTo({-3, 0, 0}));
    EXPECT_LT(Angle(agent->Object().Forward(), -axis::Right), 1);
}

TEST_F(NavAgentTest, StopsAtTheEdgeForAPlaceItCannotReachAndRefusesToStartOffTheMesh) {
    Spawn(R"({"position": [-10, -0.5, 0], "components": {"NavSurface": {"size": [4, 1, 4]}}})");
    ASSERT_TRUE(WalkTo({20, 0, 0}));
    // The floor ends at x = 4, and the agent keeps about a quarter of a unit from the edge.
    EXPECT_NEAR(Position().x, 3.75f, 0.3f);
    ASSERT_TRUE(WalkTo({-10, 0, 0}));
    // The island starts at x = -8. It is walkable, but the gap leaves it unconnected, so the agent
    // stops at its own floor's edge.
    EXPECT_NEAR(Position().x, -3.75f, 0.3f);

    agent->Object().SetPosition({50, 0, 0});
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_EQ(Logged("stands on no NavSurface"), 1);
}

}  // namespace
}  // namespace engine
