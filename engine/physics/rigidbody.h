#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
class InterpolatedMotion;

enum class ForceMode {
    Force,           ///< Acts for one physics step; a heavier body gains less.
    Acceleration,    ///< Acts for one physics step, whatever the mass.
    Impulse,         ///< Acts at once; a heavier body gains less.
    VelocityChange,  ///< Acts at once, whatever the mass.
};

/// Makes one body of the colliders on its object and below it. The simulation moves a dynamic body's object; a
/// kinematic one only goes where its object is put. Either may be placed through its object at any time.
/// Collision detection is always continuous: no speed carries a body through a trigger unnoticed.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);
    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return _kinematic; }
    /// Turning kinematic stops the body dead.
    void SetKinematic(bool kinematic);

    /// Whether what moves it during physics steps is smoothed over the frames between them.
    void SetInterpolated(bool interpolated);

    Vec3 Position() const;
    Quat Rotation() const;
    /// Turns it within a physics step.
    void MoveRotation(Quat rotation);

    // A kinematic body has no velocity, and ignores all of these. Vectors are in world space.

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, with a strength that falls to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

    float mass = 1;
    bool useGravity = true;
    float drag = 0;  ///< Roughly the share of its speed that it loses in a second.
    float angularDrag = 0.05f;
    float maxAngularSpeed = 12;  ///< Radians a second.
    float friction = 0.6f;
    float bounciness = 0.2f;

private:
    friend class Body;

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const;
    void RefreshInterpolation();

    bool _kinematic = false;
    bool _interpolated = true;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    Vec3 _angularImpulse{0};  ///< Waits for the next step, which knows the body's inertia.
    std::unique_ptr<Body> _body;
    std::unique_ptr<InterpolatedMotion> _motion;
};

}  // namespace engine
