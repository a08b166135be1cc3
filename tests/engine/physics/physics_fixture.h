/*
 * Supplies physics tests with ready-made objects along a lane that runs down z at height 1, and
 * with a component that records contacts as text. Gate, Shot, Runner and Floor all go through
 * Make, which writes a JSON template and spawns it. A test adds a ContactLog to whichever object
 * should listen, steps the world and compares the recorded strings in order.
 */
#pragma once

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/fixture.h"
#include "tests/support/matchers.h"

namespace engine {

/// Writes down its contacts: "+Gate" for entering, "-Gate" for leaving, "!Floor" for a collision.
class ContactLog : public Component {
public:
    std::vector<std::string> contacts;
    // Runs on trigger entries alone, and may be left empty.
    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        // The contact is written down before onEnter runs, so it stays recorded even if that
        // function throws or removes an object.
        contacts.push_back("+" + other.Object().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { contacts.push_back("-" + other.Object().Name()); }
    void OnCollisionEnter(const Collision& collision) override { contacts.push_back("!" + collision.Object().Name()); }
};

class PhysicsTest : public WorldTest {
protected:
    /// `components` is the inside of a template's "components".
    Ref<SceneObject> Make(const std::string& name, Vec3 position, const std::string& components,
                          const std::string& layer = "Default") {
        // Doubled braces come out of fmt as single ones, so the closing group wraps the components
        // in an object of their own. The texts go in unescaped, and a quote in a name would break
        // the JSON.
        return Spawn(fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}, {}], "components": {{{}}}}})",
                                 name, layer, position.x, position.y, position.z, components));
    }

    /// 0.1 thick, across the lane.
    Ref<SceneObject> Gate(const std::string& name, float z, const std::string& layer = "Default") {
        return Make(name, {0, 1, z}, R"("BoxCollider": {"isTrigger": true, "size": [4, 4, 0.1]})", layer);
    }

    Ref<Rigidbody> Shot(float speed, float z = 0) {
        // With a radius of 0.05 the shot touches a gate when its centre is 0.1 before the gate's
        // centre. Without gravity it keeps its height and speed.
        const auto shot =
            Make("Shot", {0, 1, z},
                 R"("Rigidbody": {"useGravity": false}, "SphereCollider": {"isTrigger": true, "radius": 0.05})",
                 "Projectile")
                ->Get<Rigidbody>();
        shot->SetVelocity({0, 0, speed});
        return shot;
    }

    Ref<SceneObject> Runner() {
        return Make("Runner", {0, 1, 0}, R"("Rigidbody": {"isKinematic": true}, "BoxCollider": {"isTrigger": true})",
                    "Player");
    }

    Ref<SceneObject> Floor() {
        // The top face lies at y = 0, and the floor reaches from z = -50 to 450.
        return Make("Floor", {0, -0.5f, 200}, R"("BoxCollider": {"size": [40, 1, 500]})", "Ground");
    }

    /// Calls `action` in every physics step, before the simulation.
    static void EachStep(SceneObject& object, std::function<void()> action) {
        // Whatever the action captures by reference has to stay alive for as long as the object is
        // stepped.
        struct Stepper : Component {
            void OnPhysicsStep() override { action(); }
            std::function<void()> action;
        };
        object.Add<Stepper>()->action = std::move(action);
    }
};

}  // namespace engine
