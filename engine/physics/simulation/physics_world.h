#pragma once

#include <vector>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/contacts.h"
#include "engine/physics/simulation/joint_link.h"

namespace engine {

/// One world's physics. Bullet simulates what is solid; triggers and queries use an index of their own, because
/// Bullet neither sweeps triggers nor lets idle ones rest.
class PhysicsWorld : public Entity {
public:
    static PhysicsWorld& Current();
    PhysicsWorld();

    /// As they stand now. Valid until the next call.
    const std::vector<ColliderProxy*>& CollidersNear(const Bounds& box, LayerMask layers);

    const PhysicsSettings settings;
    Dynamics dynamics{settings};
    ColliderIndex index;
    TriggerContacts triggers{*this};
    PhysicsRoster<ColliderProxy> colliders;
    PhysicsRoster<Body> bodies;
    PhysicsRoster<JointLink> joints;
    std::uint64_t lastColliderId = 0;

private:
    void Step();
    void FollowGame();
    void MoveBodies();

    SolidContacts _collisions;
    std::vector<Body*> _busyBodies;
};

}  // namespace engine
