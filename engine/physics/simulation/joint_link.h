#pragma once

#include <array>
#include <memory>

#include "engine/physics/joint.h"
#include "engine/physics/roster.h"
#include "engine/physics/simulation/pose.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class PhysicsWorld;
class Solid;

/// An enabled joint in the simulation. Bullet hears of it only while one of its bodies is dynamic.
class JointLink {
public:
    explicit JointLink(Joint& owner);
    JointLink(const JointLink&) = delete;
    ~JointLink();

    /// Before the bodies are prepared for a step: tells them if they are needed.
    void Announce();
    /// After that: ties their solids together.
    void Tie();
    /// Lets go until the next step.
    void Release();
    void Wake();

private:
    friend class PhysicsRoster<JointLink>;

    /// The anchor, with x along the axis, in the world.
    Pose AnchorPose() const;
    void MeasureRest();
    void ApplyLimits();

    Joint& _joint;
    PhysicsWorld& _world;
    std::size_t _rosterIndex = 0;
    Ref<Rigidbody> _body;
    bool _needed = false;
    Ref<Rigidbody> _restBody;
    Pose _rest;  ///< The anchor in the space of `_restBody`.
    std::array<Solid*, 2> _solids{};
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
};

}  // namespace engine
