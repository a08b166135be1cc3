/*
 * Ties a joint component to the simulation through a `JointLink` that exists only while the joint
 * is enabled. Subclasses add just their limits, which `GetFreedom` hands over as angles.
 */
#include "engine/physics/joint.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/joint_link.h"

namespace engine {

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::_connectedBody)
        .Field("anchor", &Joint::_anchor)
        .Field("axis", &Joint::_axis)
        .Field("connectedAnchor", &Joint::_connectedAnchor)
        .Check(&Joint::Validate);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Validate() const {
    // A zero vector cannot be turned into a direction to twist about.
    if (_axis == Vec3{0}) throw std::invalid_argument("a joint's axis must have a direction");
}

void Joint::OnEnable() {
    // Checked before the link is made, so a failed joint has none.
    if (!Object().Get<Rigidbody>()) throw std::logic_error("a joint needs a Rigidbody on its object");
    _link = std::make_unique<JointLink>(*this);
}

void Joint::OnDisable() {
    _link.reset();
}

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    _connectedBody = body;
    // Without a link the new body simply waits in its field until the joint is enabled.
    if (_link) _link->Release();
}

void Joint::SetConnectedAnchor(Vec3 anchor) {
    _connectedAnchor = anchor;
    if (_link) _link->Release();
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
    // Left empty, the limits let the hinge turn all the way round.
    type.Base<Joint>().Field("limits", &HingeJoint::_limits);
}

void RagdollJoint::Describe(Type<RagdollJoint>& type) {
    // One number serves both ways: a twist of 20 allows -20 to 20 degrees.
    type.Base<Joint>().Field("swing", &RagdollJoint::_swing).Field("twist", &RagdollJoint::_twist);
}

}  // namespace engine
