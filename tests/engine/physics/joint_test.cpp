/*
 * Hangs bodies from fixed, hinge and ragdoll joints, lets the world run for a while and checks
 * where they come to rest. The objects are built from JSON through Make or Spawn, and time passes
 * only inside Step and StepSeconds, so whatever a test changes between those calls is met by the
 * next step as one change. Positions are compared with a tolerance, since a swinging body settles
 * near its exact pose. A joint that names no connected body holds on to the world itself.
 */
#include "engine/physics/joint.h"

#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using JointTest = PhysicsTest;

// The anchor lies one unit back from the arm's centre at x = 1, so the pivot is the origin. A free
// hinge about z lets the arm hang at (0, -1, 0), while a lower limit of -30 stops it at about
// (0.87, -0.5, 0). A hinge about y gives gravity nothing to turn, so the arm stays level.
TEST_F(JointTest, LimitsCountFromTheRestPose) {
    // The arm points along x, and gravity turns it the negative way about z.
    const std::pair<const char*, float> cases[] = {
        {R"("FixedJoint": {"anchor": [-1, 0, 0]})", 0},
        {R"("HingeJoint": {"anchor": [-1, 0, 0], "axis": [0, 0, 1]})", -90},
        {R"("HingeJoint": {"anchor": [-1, 0, 0], "axis": [0, 0, 1], "limits": [-30, 60]})", -30},
        {R"("HingeJoint": {"anchor": [-1, 0, 0], "axis": [0, 1, 0]})", 0},
        {R"("RagdollJoint": {"anchor": [-1, 0, 0], "swing": 40})", -40},
    };
    for (const auto& [joint, degrees] : cases) {
        // The drag makes the swing die down within the six seconds. The arms have no colliders, so
        // those of different cases cannot push one another.
        const auto arm = Make("Arm", {1, 0, 0}, std::string{R"("Rigidbody": {"drag": 2}, )"} + joint);
        StepSeconds(6);
        EXPECT_THAT(arm->Position(), IsNearPoint(Euler(0, 0, degrees) * axis::Right, 0.06f)) << joint;
    }
}

TEST_F(JointTest, ACharmSwingsFromAMovingGunAndCanBeHookedOnAgain) {
    // The repeat counts i from 0, which puts Link1 at -0.1, Link2 at -0.2 and Link3 at -0.3. All
    // three are direct children of the gun, so the charm's local position is measured from the gun
    // and not from the link above it.
    const auto gun = Spawn(R"({"name": "Link0", "components": {"Rigidbody": {"isKinematic": true}}, "children": [
        {"repeat": 3, "name": "Link${i + 1}", "position": [0, "=-0.1 - 0.1 * i", 0], "components": {
            "Rigidbody": {"angularDrag": 4}, "HingeJoint": {"connectedBody": "Link${i}", "anchor": [0, 0.1, 0], "axis": [0, 0, 1]}}}]})");
    const auto charm = gun->Find("Link3");
    Vec3 velocity{0, 0, 6};
    // The velocity is captured by reference, so changing it later steers the gun from the next
    // step on.
    EachStep(*gun, [&] { gun->Move(velocity * Time::Step); });
    StepSeconds(3);
    EXPECT_THAT(charm->LocalPosition(), IsAt(0, -0.3f, 0, 0.02f));

    velocity.x = 2;
    // The gun gets 0.2 units ahead along x in this time, and the charm trails behind it, hence the
    // negative local x.
    StepSeconds(0.1);
    EXPECT_LT(charm->LocalPosition().x, -0.05f);

    const auto hinge = charm->Get<HingeJoint>();
    const auto holder = hinge->ConnectedBody();
    // The charm is let go and made kinematic before the gun doubles in size and jumps, so no joint
    // drags it through the change. Hooking on again goes in the reverse order, with the body set
    // free last.
    hinge->SetConnectedBody({});
    charm->Get<Rigidbody>()->SetKinematic(true);
    gun->SetLocalScale(2);
    gun->Move({0, 0, -15});
    Step(3);
    hinge->SetConnectedBody(holder);
    // Zero is the centre of the link above, where the charm's own anchor, 0.1 over its centre,
    // belongs at rest. Local positions leave out the gun's scale, so -0.3 is still expected at
    // double size.
    hinge->SetConnectedAnchor(Vec3{0});
    charm->Get<Rigidbody>()->SetKinematic(false);
    StepSeconds(10);
    EXPECT_THAT(charm->LocalPosition(), IsAt(0, -0.3f, 0, 0.04f));
}

TEST_F(JointTest, ABodyFallsWhenItsJointOrItsPartnerGoes) {
    const auto post = Make("Post", {}, R"("Rigidbody": {"isKinematic": true})");
    const auto lock = Make("Lock", {}, R"("Rigidbody": {}, "FixedJoint": {})");
    const auto chain = Make("Chain", {}, R"("Rigidbody": {}, "HingeJoint": {})");
    chain->Get<Joint>()->SetConnectedBody(post->Get<Rigidbody>());
    StepSeconds(3);
    // Gravity can only pull the two down, so their heights cannot cancel out in the sum.
    EXPECT_NEAR(lock->Position().y + chain->Position().y, 0, 0.01f);

    lock->Get<Joint>()->Remove();
    post->Destroy();
    StepSeconds(1);

    // A second of free fall under a gravity of about 9.8 covers some 4.9 units, so -4 is out of
    // reach for a body that is still held.
    EXPECT_LT(lock->Position().y, -4);
    EXPECT_LT(chain->Position().y, -4);
}

TEST_F(JointTest, ARagdollOfNestedBonesFallsInOnePieceAndLiesStill) {
    Floor();
    // The limb's origin is its upper end, as the capsule reaches from there down to -0.5. With the
    // hips at 1.5 the thigh starts at 1 and the shin at 0.5, which ends just at the floor.
    Content::AddFile("limb", R"({"params": {"holder": ""}, "layer": "Debris", "position": [0, -0.5, 0], "components": {
        "Rigidbody": {"isKinematic": true}, "CapsuleCollider": {"radius": 0.1, "height": 0.5, "center": [0, -0.25, 0]},
        "RagdollJoint": {"connectedBody": "=holder", "axis": [0, 1, 0]}}})");
    const auto hips = Spawn(R"({"name": "Hips", "layer": "Debris", "position": [0, 1.5, 0],
        "components": {"Rigidbody": {"isKinematic": true, "mass": 4}, "BoxCollider": {"size": [0.5, 1, 0.3]}},
        "children": [{"name": "Thigh", "extends": "limb", "with": {"holder": "Hips"},
                      "children": [{"name": "Shin", "extends": "limb", "with": {"holder": "Thigh"}}]}]})");
    Step(3);
    // All bodies are freed between two steps, so none is simulated while its neighbour is still
    // held. The hips' own body is among them.
    for (const auto& body : hips->GetAllInChildren<Rigidbody>()) body->SetKinematic(false);
    hips->Get<Rigidbody>()->AddForce({0, 0, 5}, ForceMode::VelocityChange);

    StepSeconds(6);

    EXPECT_GT(hips->Position().z, 1);
    for (const auto& body : hips->GetAllInChildren<Rigidbody>()) {
        // The range from 0.03 to 0.27 fits a limb on its side, whose radius is 0.1, and the hips
        // on their broad face, half of 0.3 above the floor. The velocity must be exactly zero, so
        // a pile that keeps trembling fails.
        EXPECT_NEAR(body->Position().y, 0.15f, 0.12f);
        EXPECT_EQ(body->Velocity(), Vec3{0});
    }
    EXPECT_THAT(hips->Find("Shin")->LocalPosition(), IsAt(0, -0.5f, 0, 0.02f));
}

TEST_F(JointTest, AHeapOfJointedBodiesSurvivesRandomChangesFromItsOwnHooks) {
    Floor();
    std::vector<Ref<SceneObject>> pieces;
    // Needs at least one piece in the list, and may return a reference whose object has been
    // destroyed since the list was last purged.
    const auto anyPiece = [&] { return pieces[Random::Range(0, int(pieces.size()))]; };
    const std::vector<std::function<void(SceneObject&, bool)>> changes = {
        [](auto& piece, bool on) { piece.SetActive(on); },
        [](auto& piece, bool on) { piece.SetLocalScale(on ? 1 : 0); },
        [](auto& piece, bool on) { piece.SetLayer(Layer::Named(on ? "Default" : "Debris")); },
        [](SceneObject& piece, bool on) { piece.Get<Collider>()->SetTrigger(!on); },
        [](SceneObject& piece, bool on) { piece.Get<Collider>()->SetEnabled(on); },
        [](SceneObject& piece, bool on) { piece.Get<Rigidbody>()->SetKinematic(!on); },
        [](SceneObject& piece, bool on) { piece.Get<Rigidbody>()->SetEnabled(on); },
        [](SceneObject& piece, bool on) { piece.Get<Joint>()->SetEnabled(on); },
        [](auto& piece, bool on) { piece.DestroyAfter(on ? 1 : 0); },
    };
    const auto changeSomething = [&] {
        const auto& change = changes[Random::Range(0, int(changes.size()))];
        // Two times out of three this switches something on, so that pieces are also revived and
        // the heap does not just fade away.
        if (const auto piece = anyPiece()) change(*piece, Random::Range(0, 3) > 0);
    };

    for (int frame = 0; frame < 400; ++frame) {
        std::erase_if(pieces, [](const auto& piece) { return !piece; });
        const auto piece = Make("Piece", {Random::Range(-2.f, 2.f), 2, Random::Range(-2.f, 2.f)},
                                R"("Rigidbody": {}, "BoxCollider": {"size": 0.5}, "HingeJoint": {},
                                   "SphereCollider": {"isTrigger": true})");
        pieces.push_back(piece);
        // Dead pieces were purged at the top of this frame and the new one is in the list, so
        // there is something to pick. It may be the new piece itself, which makes a joint from a
        // body to itself part of the trial.
        piece->Get<Joint>()->SetConnectedBody(anyPiece()->Get<Rigidbody>());
        // The hook runs during a step, so the changes hit the simulation while it is reporting
        // contacts.
        piece->Add<ContactLog>()->onEnter = [&](Collider&) { changeSomething(); };
        Step();
    }

    for (const auto& piece : pieces) {
        // A position that is not a number fails here as well, because its comparison is false.
        EXPECT_TRUE(!piece || Length(piece->Position()) < 1000);
    }
}

}  // namespace
}  // namespace engine
