/*
 * Asks the physics world what rays, swept spheres and resting spheres meet, and what a single
 * collider knows of its own shape. Colliders are placed and then queried at once, with no step in
 * between, so a query has to see the latest positions by itself. Expected values follow from the
 * geometry, and where several hits come back their order is checked too.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using QueryTest = PhysicsTest;

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.Object().Name());
    return names;
}

TEST_F(QueryTest, ARayReportsWhatItsLayersAndLengthReachNearestFirst) {
    Gate("Far", 9);
    const auto near = Gate("Near", 3);
    Gate("AroundItsStart", 0);
    Gate("Year", 6, "YearGate");
    Shot(0, 1);
    const Ray ray{{0, 1, 0}, {0, 0, 10}};

    EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("Near", "Year", "Far"));
    // The length counts in world units although the ray's direction is ten long. The face of Year
    // is at 5.95, just out of reach, while 59 units would have taken in Far as well. The gate
    // around the ray's start is never reported.
    EXPECT_THAT(Names(Physics::RaycastAll(ray, 5.9f)), ElementsAre("Near"));
    // The mask names the shot's layer, which the plain query leaves out, so the shot at z = 1 now
    // comes first and the gates on the default layer drop out.
    EXPECT_THAT(Names(Physics::RaycastAll(ray, 20, LayerMask::Of({"YearGate", "Projectile"}))),
                ElementsAre("Shot", "Year"));

    near->SetPosition({0, 1, 12});
    EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("Year", "Far", "Near")) << "without waiting for a step";
}

TEST_F(QueryTest, RaysFindTheExactSurfaceOfLargeAndTurnedShapes) {
    const auto floor = Floor();
    floor->SetEulerAngles({0, 20, 0});
    const auto ball = Make("Ball", {100, 50, 0}, R"("SphereCollider": {"radius": 2})");
    for (int i = 0; i < 500; ++i) {
        // The upward part is never zero, so a ray always comes down on the floor from outside and
        // never runs along it.
        const Vec3 away =
            Normalized(Vec3{Random::Range(-1.f, 1.f), Random::Range(0.05f, 1.f), Random::Range(-1.f, 1.f)});
        const std::pair<Vec3, Vec3> surfaces[] = {
            {floor->ToWorld({Random::Range(-19.f, 19.f), 0.5f, Random::Range(-240.f, 240.f)}), axis::Up},
            {ball->Position() + away * 2.f, away}};
        for (const auto& [point, normal] : surfaces) {
            const auto hit = Physics::Raycast({point + away * 10.f, -away});
            ASSERT_TRUE(hit);
            ASSERT_THAT(hit->point, IsNearPoint(point, 0.03f));
            ASSERT_THAT(hit->normal, IsNearPoint(normal, 0.03f));
            ASSERT_NEAR(hit->distance, 10, 0.03f);
        }
    }
}

TEST_F(QueryTest, SpheresFindWhatTheyTouch) {
    const auto ball = [&](const char* name, Vec3 position) {
        return Make(name, position, R"("SphereCollider": {})")->Get<Collider>();
    };
    const auto beside = ball("Beside", {2.4f, 0, 0});
    ball("Above", {0, 4, 0});
    ball("Below", {0, -3, 0});
    ball("Diagonal", {2, 0, 2});
    const auto inside = ball("Inside", {0.1f, 0, 0});

    // Beside and Inside already touch the sphere at its start. Above is met after 1.5 units, if a
    // plain ball has a radius of 0.5: 4 - 2 - 0.5. Diagonal is 2.83 away and Below is 3, both
    // beyond the 2.5 at which two such spheres touch.
    EXPECT_THAT(Names(Physics::SphereCastAll({{}, axis::Up}, 2, 2)), ElementsAre("Beside", "Inside", "Above"));
    EXPECT_THAT(Physics::OverlapSphere({}, 2), ElementsAre(inside, beside));
}

TEST_F(QueryTest, AColliderKnowsItsBoundsAndClosestPointEvenWhileDisabled) {
    const auto box =
        Make("Box", {0, 0, 10}, R"("BoxCollider": {"size": [2, 1, 1], "center": [0, 0.5, 0], "enabled": false})")
            ->Get<Collider>();
    // Scaled by two the box measures 4 by 2 by 2, and the quarter turn swaps x and z. Its centre
    // rises to y = 1, so it fills z from 8 to 12, and the point at z = 0 is nearest to the face at
    // 8. A point inside is its own closest point.
    box->Object().SetLocalScale(2);
    box->Object().SetEulerAngles({0, 90, 0});

    EXPECT_THAT(box->WorldBounds().Size(), IsAt(2, 2, 4, 1e-3f));
    EXPECT_THAT(box->ClosestPoint({0.5f, 1, 0}), IsAt(0.5f, 1, 8, 1e-3f));
    EXPECT_EQ(box->ClosestPoint({0.5f, 1, 10}), Vec3(0.5f, 1, 10));
}

}  // namespace
}  // namespace engine
