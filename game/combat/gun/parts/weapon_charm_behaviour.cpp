/*
 * Freezes and frees a charm's chain link by link: a frozen link is kinematic with its hinge let
 * go, and a freed one hangs from its remembered body again.
 */
#include "game/combat/gun/parts/weapon_charm_behaviour.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace game {

void HingeJointCorrector::TogglePhysics(bool toggle) {
    const auto hinge = Object().Get<HingeJoint>();
    // Has to be read before the hinge first lets go of it.
    if (!_connectedRb) _connectedRb = hinge->ConnectedBody();
    hinge->SetConnectedBody({});
    if (toggle) {
        hinge->SetConnectedBody(_connectedRb);
        hinge->SetConnectedAnchor(Vec3{0});
    }
    Object().Get<Rigidbody>()->SetKinematic(!toggle);
}

void WeaponCharmBehaviour::Describe(Type<WeaponCharmBehaviour>& type) {
    type.Base<WeaponPartBehaviour>().Field("chainRbs", &WeaponCharmBehaviour::chainRbs);
}

void WeaponCharmBehaviour::TogglePhysics(bool toggle) {
    for (const auto& link : chainRbs) link->TogglePhysics(toggle);
}

}  // namespace game
