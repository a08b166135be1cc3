/*
 * Checks which trigger contacts are reported, how often, in which order and to whom. Most tests
 * put a ContactLog on a gate, a shot or the runner, step the world and compare the whole list of
 * entries, so a missing, doubled or misplaced contact fails alike. Hooks run in the middle of a
 * step, and several tests use that to change velocities, remove colliders or throw while contacts
 * are still being handed out.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TriggerTest = PhysicsTest;

// At 5000 the shot covers 50 units in a step of 0.01 seconds and crosses the gate, 0.1 thick,
// between two positions. At 200 it moves 2 units a step, so with the gate at 4 it ends a step
// right inside it.
TEST_F(TriggerTest, AShotEntersAThinGateExactlyOnceAtAnySpeed) {
    for (const float speed : {3.f, 47.f, 200.f, 5000.f}) {
        for (const float z : {4.f, 4.05f, 5.3f, 7.97f}) {
            NewWorld();
            const auto gate = Gate("Gate", z)->Add<ContactLog>();
            const auto shot = Shot(speed);
            shot->SetAngularVelocity({3, 4, 5});
            ASSERT_TRUE(StepUntil([&] { return shot->Position().z > 10; }));
            // The further steps give a late exit time to arrive, and a repeated contact time to
            // show itself.
            Step(4);
            EXPECT_THAT(gate->contacts, ElementsAre("+Shot", "-Shot")) << speed << " towards " << z;
        }
    }
}

TEST_F(TriggerTest, AFastShotMeetsGatesInItsOwnOrderAndStandsAtEachDuringTheHook) {
    Gate("Far", 3);
    Gate("Near", 1);
    const auto shot = Shot(200);
    const auto log = shot->Object().Add<ContactLog>();
    // The hook sees the shot where it first touches, half the gate's thickness plus its own radius
    // before the centre: 0.9 for Near and 2.9 for Far. Far was made first, so the order of
    // creation does not decide the order of contacts.
    log->onEnter = [&](Collider& gate) { EXPECT_NEAR(shot->Position().z, gate.Object().Position().z - 0.1f, 0.01f); };

    Step(2);

    EXPECT_THAT(log->contacts, ElementsAre("+Near", "+Far"));
    // Two steps of 2 units each: standing at the gates for the hooks costs the shot none of its
    // way.
    EXPECT_FLOAT_EQ(shot->Position().z, 4);
}

TEST_F(TriggerTest, AShotThatBouncesOffAGateNeverReachesTheOneBehind) {
    Gate("Near", 1);
    Gate("Far", 3);
    const auto shot = Shot(200);
    const auto log = shot->Object().Add<ContactLog>();
    // The first step would have carried the shot to z = 2. It turns round at 0.9 instead and goes
    // back to about 0.4 in half a second, which also takes it out of Near.
    log->onEnter = [&](Collider&) { shot->SetVelocity({0, 0, -1}); };

    StepSeconds(0.5);

    EXPECT_THAT(log->contacts, ElementsAre("+Near", "-Near"));
}

TEST_F(TriggerTest, AKinematicTriggerMeetsStaticOnesOnItsWayButNotAcrossAJump) {
    Gate("First", 2);
    Gate("Skipped", 10);
    Gate("Landing", 20);
    const auto runner = Runner();
    const auto log = runner->Add<ContactLog>();
    EachStep(*runner, [&] { runner->Move({0, 0, 6 * Time::Step}); });

    StepSeconds(1);
    // The moves have brought the runner to z = 6, past First. Setting the position is a jump, so
    // Skipped at 10 is not met on the way to 20, whereas the same distance covered by Move would
    // have touched it.
    runner->SetPosition({0, 1, 20});
    Step(2);

    EXPECT_THAT(log->contacts, ElementsAre("+First", "-First", "+Landing"));
}

TEST_F(TriggerTest, OnlyTrueOverlapsOfMeetingLayersWithABodyCount) {
    const auto runner = Runner()->Add<ContactLog>();
    // This gate hears of the runner alone, although other gates share its place: none of them has
    // a body, and two colliders without one do not meet.
    const auto gate = Gate("Gate", 0)->Add<ContactLog>();
    Gate("OtherLayer", 0, "SideRail");
    // If plain shapes are a unit box and a ball of radius 0.5, the box's corner is 0.4 away from
    // the ball's centre on all three axes, which makes 0.69 in a straight line. Their bounding
    // boxes overlap but the shapes do not.
    Make("OnlyBoxesOverlap", {0.9f, 1.9f, 0.9f}, R"("SphereCollider": {"isTrigger": true})");
    Physics::IgnoreCollision(*Gate("Ignored", 0)->Get<Collider>(), *runner->Object().Get<Collider>());
    Gate("ScaledAway", 0)->SetLocalScale(0);

    Step(3);

    EXPECT_THAT(runner->contacts, ElementsAre("+Gate"));
    EXPECT_THAT(gate->contacts, ElementsAre("+Runner"));
}

TEST_F(TriggerTest, ChangesToAColliderAtRestEndAndRenewItsOverlaps) {
    using Switch = std::function<void(BoxCollider & gate, Collider & runner, bool apart)>;
    // With apart set, a switch has to end the overlap by its own means, and without it restore the
    // state that the test began with. Under the runner's object, for instance, the gate belongs to
    // the runner's own body, and a body does not meet itself.
    const std::map<std::string, Switch> switches = {
        {"enabled", [](auto& gate, auto&, bool apart) { gate.SetEnabled(!apart); }},
        {"layer",
         [](auto& gate, auto&, bool apart) { gate.Object().SetLayer(Layer::Named(apart ? "UI" : "Default")); }},
        {"scale", [](auto& gate, auto&, bool apart) { gate.Object().SetLocalScale(apart ? 0 : 1); }},
        {"size", [](auto& gate, auto&, bool apart) { gate.SetSize(Vec3{apart ? 0.1f : 4}); }},
        {"ignored", [](auto& gate, auto& runner, bool apart) { Physics::IgnoreCollision(runner, gate, apart); }},
        {"parent",
         [](auto& gate, auto& runner, bool apart) { gate.Object().SetParent(apart ? &runner.Object() : nullptr); }},
        {"body",
         [](auto&, auto& runner, bool apart) { runner.Object().template Get<Rigidbody>()->SetEnabled(!apart); }},
    };
    for (const auto& [name, apply] : switches) {
        NewWorld();
        const auto runner = Runner()->Get<Collider>();
        const auto gate =
            Make("Gate", {1, 1, 0}, R"("BoxCollider": {"isTrigger": true, "size": 4})")->Get<BoxCollider>();
        const auto log = gate->Object().Add<ContactLog>();
        // The first pass changes nothing that matters and lets the overlap begin; the next two end
        // it and bring it back. Neither object moves, so the change alone has to make the world
        // look at the pair again.
        for (const bool apart : {false, true, false}) {
            apply(*gate, *runner, apart);
            Step(3);
        }
        EXPECT_THAT(log->contacts, ElementsAre("+Runner", "-Runner", "+Runner")) << name;
    }
}

TEST_F(TriggerTest, HooksReachTheCollidersObjectAndItsBodysButNothingBetween) {
    const auto ring = Spawn(R"({"components": {"Rigidbody": {"isKinematic": true}}, "children": [{"name": "Arm",
        "children": [{"name": "Blade", "components": {"SphereCollider": {"isTrigger": true}}}]}]})");
    // The blade owns the collider and the ring owns the body. The arm between them has neither, so
    // its log stays empty.
    const Ref<ContactLog> logs[] = {ring->Add<ContactLog>(), ring->Find("Arm")->Add<ContactLog>(),
                                    ring->Find("Blade")->Add<ContactLog>()};
    Gate("Gate", 0);

    Step(2);

    EXPECT_THAT(logs[0]->contacts, ElementsAre("+Gate"));
    EXPECT_THAT(logs[1]->contacts, IsEmpty());
    EXPECT_THAT(logs[2]->contacts, ElementsAre("+Gate"));
}

TEST_F(TriggerTest, AGateThatAHookTakesAwayMeetsNoLaterShotOfTheSameStep) {
    const std::function<void(SceneObject&)> removals[] = {
        [](SceneObject& gate) { gate.Destroy(); },
        [](SceneObject& gate) { gate.SetActive(false); },
        [](SceneObject& gate) { gate.Get<Collider>()->SetEnabled(false); },
    };
    for (const auto& remove : removals) {
        NewWorld();
        const auto gate = Gate("Gate", 2);
        // Besides removing the gate, the hook spawns a shot and casts a ray, so the world is both
        // changed and queried in the middle of a step.
        gate->Add<ContactLog>()->onEnter = [&](Collider&) {
            remove(*gate);
            Shot(1, 50);
            Physics::RaycastAll({{0, 1, 0}});
        };
        // Both shots would touch the gate at 1.9 within the first step, the one ahead after 0.9
        // units and this one after 1.9. It is made first, so going through the shots by age would
        // wrongly let it meet the gate.
        const auto behind = Shot(200)->Object().Add<ContactLog>();
        const auto ahead = Shot(200, 1)->Object().Add<ContactLog>();

        Step(5);

        // Whether an exit follows when the gate is taken away is left open here.
        EXPECT_THAT(ahead->contacts, testing::Contains("+Gate"));
        EXPECT_THAT(behind->contacts, IsEmpty());
    }
}

TEST_F(TriggerTest, AHookThatThrowsIsAFaultAndTheOtherSideStillHears) {
    Gate("Gate", 0)->Add<ContactLog>()->onEnter = [](Collider&) { throw std::runtime_error("broken"); };
    const auto runner = Runner()->Add<ContactLog>();

    Step(2);

    // The overlap lasts through both steps, yet there is one fault, as an entry is reported once
    // even if its hook throws.
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_THAT(runner->contacts, ElementsAre("+Gate"));
}

}  // namespace
}  // namespace engine
