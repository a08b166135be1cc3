/*
 * Wraps one Bullet rigid body round a set of convex parts and converts between the owner's pose
 * and Bullet's, which sits at `_massCenter`. The constructor calls `BuildShape` first because that
 * sets `_massCenter`, on which the extents, the inertia and the start transform rest. After that,
 * `Place`, `Aim` and `GetPose` go through the same offset, so callers need not know of it.
 */
#include "engine/physics/simulation/solid.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/joint_link.h"

namespace engine {

namespace {

// A body has to stay below both resting speeds before Bullet lets it sleep.
constexpr float RestingSpeed = 0.15f;
constexpr float RestingAngularSpeed = 0.4f;
constexpr float RollingFriction = 0.04f;
/// Tiny bodies turn as if they were this large; otherwise they spin wildly, most of all in a chain.
constexpr float LeastInertialExtent = 0.05f;
constexpr float LeastJointedExtent = 0.2f;

// Inertia of a solid box about its middle. The usual mass / 12 becomes mass / 3 because extents
// are half sizes: extents (1, 2, 3) with mass 3 give (13, 10, 5).
Vec3 BoxInertia(Vec3 extents, float mass) {
    const Vec3 square = extents * extents;
    return Vec3{square.y + square.z, square.x + square.z, square.x + square.y} * (mass / 3);
}

}  // namespace

Solid::Solid(Dynamics& dynamics, std::vector<SolidPart> parts, const Pose& pose, const Options& options)
    : _dynamics(dynamics), _parts(std::move(parts)), _kind(options.kind) {
    btCollisionShape* shape = BuildShape();
    const Vec3 extents = Extents();
    // Raised axis by axis: a jointed rod of (0.05, 0.3, 0.05) turns as if it were (0.2, 0.3, 0.2).
    // The collision shape keeps its real size.
    const Vec3 inertialExtents = glm::max(extents, Vec3{options.jointed ? LeastJointedExtent : LeastInertialExtent});
    // Bullet takes zero mass to mean immovable, so a mass given for another kind is dropped.
    const float mass = IsDynamic() ? options.mass : 0;

    btRigidBody::btRigidBodyConstructionInfo info{mass, nullptr, shape, ToBullet(BoxInertia(inertialExtents, mass))};
    info.m_startWorldTransform = ToBullet(pose * _massCenter);
    info.m_friction = options.friction;
    info.m_restitution = options.bounciness;
    info.m_linearSleepingThreshold = RestingSpeed;
    info.m_angularSleepingThreshold = RestingAngularSpeed;
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    // Replaces the static flag that Bullet sets for a body without mass.
    if (_kind == Kind::Kinematic) _body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);

    if (IsDynamic() && _parts.size() == 1) {
        const float thinnest = std::min({extents.x, extents.y, extents.z});
        // A body that moves further than this in a step is swept, so that it does not pass through
        // thin things. A sphere of radius 0.02 is swept beyond 0.05, with a radius of 0.01.
        _body->setCcdMotionThreshold(std::max(thinnest, LeastInertialExtent));
        _body->setCcdSweptSphereRadius(thinnest / 2);
        const Geometry::Kind form = _parts.front().shape.kind;
        // Sliding friction alone does not stop round forms from rolling on.
        if (form == Geometry::Kind::Sphere || form == Geometry::Kind::Capsule) {
            _body->setRollingFriction(RollingFriction);
            _body->setSpinningFriction(RollingFriction);
        }
    }
    _dynamics.Add(*this, _parts.empty() ? std::nullopt : std::optional{_parts.front().collider->Object().GetLayer()});
}

// The loop ends only because `Release` takes the joint out of `joints`. Both steps run while
// `_body` still exists, as members are destroyed afterwards.
Solid::~Solid() {
    while (!joints.empty()) joints.back()->Release();
    _dynamics.Remove(*this);
}

btCollisionShape* Solid::BuildShape() {
    // Bullet sweeps only plain convex shapes, so a single part is not wrapped in a compound.
    if (_parts.size() == 1) {
        // Takes the part's rotation too, so the body's axes are those of its shape.
        _massCenter = _parts.front().pose;
        return _parts.front().shape.bullet.get();
    }
    if (_parts.empty()) {
        _ownShape = std::make_unique<btSphereShape>(LeastInertialExtent);
        return _ownShape.get();
    }
    // The plain mean of the positions, whatever the parts' sizes: parts at x = 0 and x = 2 balance
    // at 1. It must be complete before `InBulletSpace` uses it below.
    for (const SolidPart& part : _parts) _massCenter.position += part.pose.position / float(_parts.size());
    auto compound = std::make_unique<btCompoundShape>(false);
    // Children go in by the order of `_parts`, so that a child index also finds its collider in
    // `ColliderAt`.
    for (const SolidPart& part : _parts) compound->addChildShape(InBulletSpace(part.pose), part.shape.bullet.get());
    _ownShape = std::move(compound);
    return _ownShape.get();
}

Vec3 Solid::Extents() const {
    Bounds bounds;
    for (const SolidPart& part : _parts) bounds.Add(PlacedShape{part.shape, _massCenter.Inverse() * part.pose}.Box());
    return bounds.Extents();
}

bool Solid::Ignores(const Solid& other) const {
    for (const SolidPart& own : _parts) {
        for (const SolidPart& theirs : other._parts) {
            // One ignored pair of colliders is enough to make the whole solids ignore each other.
            if (own.collider && theirs.collider && ColliderProxy::AreIgnored(*own.collider, *theirs.collider))
                return true;
        }
    }
    return false;
}

Ref<Collider> Solid::ColliderAt(int part) const {
    // Bullet reports -1 for a shape that is not a compound, which becomes part 0. There must be at
    // least one part.
    return _parts[std::clamp(part, 0, int(_parts.size()) - 1)].collider;
}

Pose Solid::GetPose() const {
    return FromBullet(_body->getWorldTransform()) * _massCenter.Inverse();
}

void Solid::Place(const Pose& pose) {
    // Jumps there at once and leaves the velocity as it was, unlike `Aim`.
    _body->setCenterOfMassTransform(ToBullet(pose * _massCenter));
    _dynamics.OnPlaced(*this);
}

void Solid::Aim(const Pose& pose) {
    btVector3 velocity;
    btVector3 spin;
    btTransformUtil::calculateVelocity(_body->getWorldTransform(), ToBullet(pose * _massCenter), Time::Step, velocity,
                                       spin);
    _body->setLinearVelocity(velocity);
    _body->setAngularVelocity(spin);
    // Setting a velocity does not wake anything in Bullet by itself.
    for (JointLink* joint : joints) joint->Wake();
}

}  // namespace engine
