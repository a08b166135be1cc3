#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/roster.h"
#include "engine/physics/simulation/solid.h"

namespace engine {

class ColliderProxy;
class PhysicsWorld;

/// An enabled `Rigidbody` in the simulation. It has a `Solid` only while it has solid colliders or a joint that
/// pulls: a shot in flight is moved here, and never gets to Bullet.
class Body {
public:
    explicit Body(Rigidbody& owner);
    Body(const Body&) = delete;
    ~Body();

    /// Null for none, or one that is disabled.
    static Body* Of(const Rigidbody* rigidbody) { return rigidbody ? rigidbody->_body.get() : nullptr; }

    Rigidbody& Owner() const { return _owner; }
    SceneObject& Object() const { return _owner.Object(); }
    bool IsDynamic() const { return !_owner._kinematic; }
    Solid* GetSolid() const { return _solid.get(); }
    /// True when only Bullet can tell where it goes next.
    bool IsAwakeSolid() const;

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    /// Its solid colliders have changed.
    void Invalidate() { _outdated = true; }
    void OnKinematicChanged();

    // The parts of a step, in order.

    void NoteJoint() { _jointNoted = true; }
    bool IsIdle() const { return !IsDynamic() && !_solid && !_outdated && !_jointed && !_jointNoted; }
    /// Takes over what the game has changed since the last step.
    void Prepare();
    /// Gravity and drag; moves it if it has no solid.
    void Accelerate();
    /// Takes over what Bullet has done. Must run for parents before their children.
    void Finish();

private:
    friend class PhysicsRoster<Body>;

    bool MustHoldStill() const;
    void Rebuild();
    void FollowPlacement();
    void ApplyGravityAndDrag();
    void Fly();
    void RememberPlacement();

    Rigidbody& _owner;
    PhysicsWorld& _world;
    std::size_t _rosterIndex = 0;
    std::vector<ColliderProxy*> _colliders;
    std::unique_ptr<Solid> _solid;
    bool _outdated = false;
    bool _jointNoted = false;
    bool _jointed = false;
    bool _held = false;

    // As the solid last knew them, to notice what the game changes.
    Pose _pose;
    Pose _localPose;
    Vec3 _scale{1};
    float _mass = 1;
    bool _gravity = false;
};

}  // namespace engine
