/*
 * Drives one world's physics through the simulation phase. A step first takes over what the game
 * has changed, then moves the bodies, and only then looks for trigger contacts, so that these see
 * the final places. Queries between steps refresh the colliders they ask about by the same route.
 */
#include "engine/physics/simulation/physics_world.h"

#include "engine/assets/describe.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

PerWorld<PhysicsWorld> physicsWorld;

int Depth(const SceneObject& object) {
    int depth = 0;
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return *physicsWorld;
}

PhysicsWorld::PhysicsWorld() : settings(*LoadAsset<PhysicsSettings>("settings/physics")) {
    World::On(Phase::Simulation).Subscribe(this, &PhysicsWorld::Step);
}

const std::vector<ColliderProxy*>& PhysicsWorld::CollidersNear(const Bounds& box, LayerMask layers) {
    // Catches up with moves made since the last step, which the index would otherwise miss.
    for (ColliderProxy* collider : colliders) {
        if (layers.Contains(collider->GetLayer())) collider->Refresh(ColliderProxy::Mover::Game);
    }
    return index.Near(box, layers);
}

// No game code runs until the reports, which is what makes anything safe inside a contact hook.
void PhysicsWorld::Step() {
    FollowGame();
    MoveBodies();
    triggers.Find();
    triggers.Report();
    _collisions.Report();
}

void PhysicsWorld::FollowGame() {
    for (ColliderProxy* collider : colliders) collider->Refresh(ColliderProxy::Mover::Game);
    // Joints speak up before the idle check and `Prepare`, and are tied only after it, when the
    // solids they need exist.
    for (JointLink* joint : joints) joint->Announce();
    _busyBodies.clear();
    for (Body* body : bodies) {
        if (body->IsIdle()) continue;
        body->Prepare();
        _busyBodies.push_back(body);
    }
    for (JointLink* joint : joints) joint->Tie();
}

void PhysicsWorld::MoveBodies() {
    std::vector<std::pair<int, Body*>> solids;
    bool anyAwake = false;
    for (Body* body : _busyBodies) {
        body->Accelerate();
        anyAwake |= body->IsAwakeSolid();
        if (body->GetSolid()) solids.emplace_back(0, body);
    }
    if (anyAwake) {
        dynamics.Step();
        _collisions.Find(dynamics.Touches());
        // Sorts parents before their children: a root has depth 0, its child 1. When nothing is
        // awake there is no step, and the bodies finish in roster order.
        for (auto& [depth, body] : solids) depth = Depth(body->Object());
        std::stable_sort(solids.begin(), solids.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (const auto& [depth, body] : solids) body->Finish();
}

}  // namespace engine
