/*
 * Checks how rigid bodies respond to forces, explosions, contacts, parents and the frame rate.
 * Bodies are made from short pieces of component JSON, pushed or dropped, and stepped until their
 * velocity or resting place can be compared with a value worked out by hand. Two tests concern the
 * simulation as a whole: equal worlds must stay identical, and motion made in fixed steps must be
 * drawn evenly.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, EachForceModeGivesItsOwnVelocity) {
    // For 10 on a mass of 2: a force acts for one step of 0.02 s, giving 10 / 2 * 0.02 = 0.1;
    // acceleration leaves out the mass, an impulse leaves out the time, and a velocity change
    // leaves out both.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        const auto body =
            Make("Body", {}, R"("Rigidbody": {"mass": 2, "useGravity": false, "angularDrag": 0})")->Get<Rigidbody>();
        body->AddForce({10, 0, 0}, mode);
        body->AddTorque({0, 10, 0}, mode);
        // Several frames pass, yet the push must count for a single physics step.
        Step(3);
        EXPECT_THAT(body->Velocity(), IsAt(speed, 0, 0, 1e-4f));
        EXPECT_THAT(body->AngularVelocity(), IsAt(0, speed, 0, 1e-4f));
    }
}

TEST_F(BodyTest, AnExplosionPushesOutwardsAndFadesWithDistance) {
    // At distance 1 of 5 the force falls to 200 * 0.8 = 160, which gives 3.2 in one step. Distance
    // 6 is out of reach, and at the centre, where no direction leads outwards, the push goes
    // straight up with the full 4.
    const std::pair<Vec3, Vec3> cases[] = {{{1, 0, 0}, {3.2f, 0, 0}}, {{0, 0, -6}, {}}, {{}, {0, 4, 0}}};
    for (const auto& [position, velocity] : cases) {
        const auto body = Make("Piece", position, R"("Rigidbody": {})")->Get<Rigidbody>();
        body->AddExplosionForce(200, Vec3{0}, 5);
        EXPECT_THAT(body->Velocity(), IsNearPoint(velocity, 1e-4f));
    }
}

TEST_F(BodyTest, EveryShapeLandsOnItsSurfaceAndComesToRest) {
    // Heights of the origin at rest, with the scale of 2 included. In the first case the box's
    // centre is 2 above the origin and its half height is 1, so the origin comes to rest 1 below
    // the floor.
    const std::pair<const char*, float> cases[] = {
        {R"("BoxCollider": {"center": [0, 1, 0]})", -1.f},
        {R"("SphereCollider": {"radius": 0.1})", 0.2f},
        {R"("CapsuleCollider": {"radius": 0.2, "direction": "Z"})", 0.4f},
        {R"("BoxCollider": {"center": [1, 0, 0]}, "BoxCollider#2": {"center": [-1, 0, 0]})", 1.f},
        {R"("ConvexCollider": {"model": {"box": [1, 0.5, 1]}})", 0.5f},
    };
    for (const auto& [collider, height] : cases) {
        NewWorld();
        const auto floor = Floor()->Add<ContactLog>();
        const auto piece = Make("Piece", {0, 2, 0}, std::string{R"("Rigidbody": {}, )"} + collider, "Debris");
        piece->SetLocalScale(2);
        StepSeconds(4);
        EXPECT_NEAR(piece->Position().y, height, 0.04f) << collider;
        // Exactly zero, not merely small: the body must really come to rest instead of trembling.
        EXPECT_EQ(piece->Get<Rigidbody>()->Velocity(), Vec3{0}) << collider;
        EXPECT_THAT(floor->contacts, testing::Contains("!Piece")) << collider;
    }
}

TEST_F(BodyTest, AShotTurnedSolidIsStoppedByAThinWallAndSettles) {
    Floor();
    const auto wall = Make("Wall", {0, 1, 30}, R"("BoxCollider": {"size": [4, 4, 0.1]})")->Add<ContactLog>();
    // At 200 units per second the shot covers 4 units in a step, forty times the wall's thickness.
    // A check at the end of each step alone would miss the wall.
    const auto shot = Shot(200);
    Step(3);
    shot->useGravity = true;
    shot->drag = 0.25f;
    // Becomes solid in mid-flight, so the switch must take effect on a body that is already
    // moving.
    shot->Object().Get<Collider>()->SetTrigger(false);

    ASSERT_TRUE(StepUntil([&] { return shot->Position().y < 0.1f && Length(shot->Velocity()) < 0.1f; }, 15));

    EXPECT_THAT(wall->contacts, ElementsAre("!Shot"));
    EXPECT_LT(shot->Position().z, 30);
    EXPECT_GT(shot->Position().y, 0);
}

TEST_F(BodyTest, ABrickStaysUntilReleasedAndWakesWhenPushedOrItsFloorGoes) {
    const auto floor = Floor();
    const auto brick = Make("Brick", {0, 2, 0}, R"("Rigidbody": {"isKinematic": true}, "BoxCollider": {})", "Debris")
                           ->Get<Rigidbody>();
    brick->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    StepSeconds(1);
    // A kinematic body ignores the push. It must not store it either: once released, the brick has
    // to come down where it stood.
    EXPECT_EQ(brick->Position(), Vec3(0, 2, 0));

    brick->SetKinematic(false);
    StepSeconds(4);
    EXPECT_THAT(brick->Position(), IsAt(0, 0.5f, 0, 0.1f));

    // The brick has lain still by now, so the push has to wake it.
    brick->AddForce({0, 0, 4}, ForceMode::VelocityChange);
    StepSeconds(4);
    EXPECT_GT(brick->Position().z, 0.5f);

    // Nothing touches the brick here. Losing what it rests on must be enough to set it falling.
    floor->Destroy();
    StepSeconds(1);
    EXPECT_LT(brick->Position().y, -2);
}

TEST_F(BodyTest, ABodySurvivesItsParentShrinkingToNothing) {
    Floor();
    const auto parent = SceneObject::Create("Parent");
    const auto piece = Make("Piece", {0, 3, 0}, R"("Rigidbody": {}, "BoxCollider": {})");
    piece->SetParent(parent);
    // Shrinks to nothing, turns inside out and comes back to full size, with some steps at each
    // scale so that the body has to live through it.
    for (const float scale : {0.5f, 0.f, -0.05f, 1.f}) {
        parent->SetLocalScale(scale);
        Step(3);
    }
    StepSeconds(5);
    // Half the height of a full-size box, so the collider has recovered its size as well.
    EXPECT_NEAR(piece->Position().y, 0.5f, 0.05f);
}

TEST_F(BodyTest, TwoWorldsStayIdenticalThroughAPileOfFallingBodies) {
    const auto pileUp = [&] {
        Floor();
        std::vector<Ref<SceneObject>> pieces;
        for (int i = 0; i < 60; ++i) {
            // The two runs can only agree if a new world also starts Random from the same state.
            const Vec3 position{Random::Range(-1.f, 1.f), 1 + float(i) / 2, Random::Range(-1.f, 1.f)};
            pieces.push_back(
                Make("Piece", position,
                     i % 2 ? R"("Rigidbody": {}, "BoxCollider": {})" : R"("Rigidbody": {}, "SphereCollider": {})"));
        }
        std::vector<Vec3> history;
        for (int frame = 0; frame < 300; ++frame) {
            // Takes out pieces 3, 7, 11 and so on up to 27 while the pile is moving, so removing
            // bodies must be repeatable too.
            if (frame % 40 == 39) pieces[frame / 10]->SetActive(false);
            Step();
            for (const auto& piece : pieces) history.push_back(piece->Position());
        }
        return history;
    };
    const std::vector<Vec3> first = pileUp();
    // The second world's memory lies differently, because the first is still there.
    const std::unique_ptr<World> firstWorld = std::move(world);
    NewWorld();

    const std::vector<Vec3> second = pileUp();

    // Index of the first difference. Each frame adds 60 positions, so dividing by 60 gives the
    // frame: 6000 would mean frame 100.
    const auto agreed = std::mismatch(first.begin(), first.end(), second.begin()).first - first.begin();
    EXPECT_EQ(agreed, std::ssize(first));
}

TEST_F(BodyTest, WhatMovesInStepsIsDrawnEvenlyAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        NewWorld();
        const auto runner = Runner();
        // Moves 0.12 in each physics step and not at all between steps, so even motion on screen
        // has to come from blending between steps.
        EachStep(*runner, [&] { runner->Move({0, 0, 6 * Time::Step}); });
        const auto shot = Shot(30);
        std::vector<Vec2> drawn;
        // Positions are read during drawing, where they may lie between two steps.
        World::On(Phase::Drawing).Subscribe(this, [&] {
            drawn.emplace_back(runner->Position().z, shot->Position().z);
        });

        for (int frame = 0; frame < 40; ++frame) world->Tick(1.0 / rate);

        // Skips the first frames, before the motion has become regular.
        for (std::size_t i = 5; i < drawn.size(); ++i) {
            ASSERT_LT(Distance((drawn[i] - drawn[i - 1]) * float(rate), Vec2{6, 30}), 0.01f)
                << rate << " Hz, frame " << i;
        }
        // Read after the tick, when the position must be the stepped one again: a whole multiple
        // of 0.12, whatever was drawn.
        const float steps = runner->Position().z / (6 * Time::Step);
        EXPECT_NEAR(steps, std::round(steps), 1e-3f) << "the game sees only whole steps";
    }
}

}  // namespace
}  // namespace engine
