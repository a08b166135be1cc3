#pragma once

#include <memory>
#include <vector>

#include "engine/physics/simulation/shape.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

class Dynamics;
class JointLink;

struct SolidPart {
    ConvexShape shape;
    Pose pose;  ///< In the solid's space.
    Ref<Collider> collider;
};

/// One of Bullet's bodies. It never changes its shape, layer or kind: it is replaced, which also clears what Bullet
/// has cached about it. Poses are those of its owner, wherever its centre of mass is.
class Solid {
public:
    enum class Kind { Static, Kinematic, Dynamic };

    struct Options {
        Kind kind = Kind::Static;
        float mass = 0;
        float friction = 1;    ///< Those of two solids multiply,
        float bounciness = 1;  ///< and so do these.
        bool jointed = false;
    };

    /// It is on the layer of its first part. Without parts it touches nothing, but joints can hold it.
    Solid(Dynamics& dynamics, std::vector<SolidPart> parts, const Pose& pose, const Options& options);
    Solid(const Solid&) = delete;
    ~Solid();

    btRigidBody& Bullet() const { return *_body; }
    bool IsDynamic() const { return _kind == Kind::Dynamic; }
    bool Ignores(const Solid& other) const;
    /// For a child index of Bullet's contact points.
    Ref<Collider> ColliderAt(int part) const;

    Pose GetPose() const;
    void Place(const Pose& pose);
    /// Gives a kinematic solid the velocity that takes it to `pose` in one step, for pushing and pulling others.
    void Aim(const Pose& pose);
    /// `pose`, given in its owner's space, as Bullet wants it.
    btTransform InBulletSpace(const Pose& pose) const { return ToBullet(_massCenter.Inverse() * pose); }

    std::vector<JointLink*> joints;  ///< Those that hold it at present.

private:
    btCollisionShape* BuildShape();
    Vec3 Extents() const;

    Dynamics& _dynamics;
    std::vector<SolidPart> _parts;
    Kind _kind;
    Pose _massCenter;
    std::unique_ptr<btCollisionShape> _ownShape;
    std::unique_ptr<btRigidBody> _body;
};

}  // namespace engine
