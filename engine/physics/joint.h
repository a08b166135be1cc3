#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class JointLink;
class Rigidbody;

/// Ties the `Rigidbody` on its object to another, or to the world. The two do not collide with each other. The way
/// they first stand to each other is the joint's rest pose, from which its limits count.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);
    Joint();
    ~Joint() override;

    /// Empty means the world.
    Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> body);
    /// Pins the anchor to this point of the connected body's space, in place of where it lies at rest.
    void SetConnectedAnchor(Vec3 anchor);

protected:
    /// How far the joint may turn from rest, in degrees.
    struct Freedom {
        std::optional<Vec2> twist = Vec2{0};  ///< Lowest and highest angle about the axis; empty for any.
        float swing = 0;                      ///< Of the axis itself.
    };

private:
    friend class JointLink;

    virtual Freedom GetFreedom() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const;

    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor{0};           ///< In its object's space,
    Vec3 _axis = axis::Right;  ///< and so is this.
    std::optional<Vec3> _connectedAnchor;
    std::unique_ptr<JointLink> _link;
};

/// Allows no movement at all.
class FixedJoint : public Joint {
    Freedom GetFreedom() const override { return {}; }
};

/// Turns about its axis only.
class HingeJoint : public Joint {
public:
    static void Describe(Type<HingeJoint>& type);

private:
    Freedom GetFreedom() const override { return {_limits}; }

    std::optional<Vec2> _limits;
};

/// A shoulder, hip or neck: its axis runs along the limb, swings inside a cone and twists a little.
class RagdollJoint : public Joint {
public:
    static void Describe(Type<RagdollJoint>& type);

private:
    Freedom GetFreedom() const override { return {Vec2{-_twist, _twist}, _swing}; }

    float _swing = 45;
    float _twist = 20;
};

}  // namespace engine
