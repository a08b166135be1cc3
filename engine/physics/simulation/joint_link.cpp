/*
 * Ties a joint's two bodies together with a Bullet constraint, or one body to the world's anchor.
 * In each step `Announce` decides whether the constraint is needed and tells the bodies, and `Tie`
 * builds it once they have their solids. It then stays until `Release`, which also takes the link
 * off the lists of both solids.
 */
#include "engine/physics/simulation/joint_link.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/simulation/physics_world.h"

namespace engine {

namespace {
/// The share of a gap in the joint that one step closes.
constexpr float Stiffness = 0.6f;
/// Bullet's middle angle breaks down at a quarter turn.
constexpr float WidestSwing = 80;
}  // namespace

JointLink::JointLink(Joint& owner)
    : _joint(owner), _world(PhysicsWorld::Current()), _body(owner.Object().Get<Rigidbody>()) {
    _world.joints.Add(*this);
    MeasureRest();
}

JointLink::~JointLink() {
    Release();
    _world.joints.Remove(*this);
}

Pose JointLink::AnchorPose() const {
    const SceneObject& object = _joint.Object();
    // Bullet's twist is about x, so x is turned onto the joint's axis here; `ApplyLimits` depends
    // on that.
    return {object.ToWorld(_joint._anchor), object.Rotation() * FromToRotation(axis::Right, _joint._axis)};
}

void JointLink::MeasureRest() {
    const Ref<Rigidbody>& connected = _joint._connectedBody;
    // Measured once per connected body, so later movement does not shift the rest pose. A body
    // scaled to nothing is tried again at the next `Announce`.
    if (!connected || connected == _restBody || IsScaledToNothing(connected->Object().Scale())) return;

    const Pose anchor = AnchorPose();
    _rest = {connected->Object().ToLocal(anchor.position), glm::conjugate(connected->Rotation()) * anchor.rotation};
    _restBody = connected;
}

void JointLink::Announce() {
    MeasureRest();
    Body* own = Body::Of(_body.Get());
    Body* other = Body::Of(_joint._connectedBody.Get());
    // A joint whose partner is gone has broken; only one that never had any hangs on the world.
    const bool hasPartner = other || _joint._connectedBody.GetHandle() == Handle{};
    // Two bodies that are not dynamic cannot be moved by a constraint, and a body cannot be tied
    // to itself.
    _needed = own && hasPartner && own != other && (own->IsDynamic() || (other && other->IsDynamic()));
    if (!_needed) {
        Release();
        return;
    }
    own->NoteJoint();
    if (other) other->NoteJoint();
}

void JointLink::Tie() {
    // A standing constraint is kept as it is: a new anchor or new limits take effect only after
    // `Release`.
    if (!_needed || _constraint) return;
    const Body* other = Body::Of(_joint._connectedBody.Get());
    // `_needed` implies that `Announce` found this body.
    Solid* ownSolid = Body::Of(_body.Get())->GetSolid();
    Solid* otherSolid = other ? other->GetSolid() : nullptr;
    if (!ownSolid || (other && !otherSolid)) return;

    const Pose anchor = AnchorPose();
    Pose hold = other ? _rest : anchor;
    hold.position = _joint._connectedAnchor.value_or(hold.position);
    // `_rest` is in unscaled local units while a `Pose` has no scale. At scale 2, a local distance
    // of 0.5 becomes 1.
    if (other) hold.position *= other->Object().Scale();

    _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        ownSolid->Bullet(), other ? otherSolid->Bullet() : _world.dynamics.Anchor(),
        ownSolid->InBulletSpace(Pose::Of(_joint.Object()).Inverse() * anchor),
        other ? otherSolid->InBulletSpace(hold) : ToBullet(hold));
    ApplyLimits();
    _world.dynamics.Add(*_constraint);
    _solids = {ownSolid, otherSolid};
    for (Solid* solid : _solids) {
        if (solid) solid->joints.push_back(this);
    }
    Wake();
}

void JointLink::ApplyLimits() {
    const Joint::Freedom freedom = _joint.GetFreedom();
    // Bullet takes a lower limit above the upper one as no limit. The linear limits stay at their
    // default of 0, which holds the anchors together.
    constexpr Vec2 Free{1, -1};
    const Vec2 twist = freedom.twist ? *freedom.twist * DegToRad : Free;
    // A swing of 120 degrees is cut to 80, about 1.4 radians to either side.
    const float swing = std::min(freedom.swing, WidestSwing) * DegToRad;
    _constraint->setAngularLowerLimit({twist.x, -swing, -swing});
    _constraint->setAngularUpperLimit({twist.y, swing, swing});
    for (int axis = 0; axis < 3; ++axis) _constraint->setParam(BT_CONSTRAINT_STOP_ERP, Stiffness, axis);
}

void JointLink::Release() {
    if (!_constraint) return;
    // Waking reads the bodies from the constraint, so it precedes the reset.
    Wake();
    for (Solid* solid : std::exchange(_solids, {})) {
        if (solid) std::erase(solid->joints, this);
    }
    _world.dynamics.Remove(*_constraint);
    _constraint.reset();
}

void JointLink::Wake() {
    _constraint->getRigidBodyA().activate();
    _constraint->getRigidBodyB().activate();
}

}  // namespace engine
