/*
 * Turns the axe while it is live and, at its first touch, either drops it or fixes it to the
 * receiver. Both the turning and the hit depend on `_canDoDamage`, which that first touch clears.
 */
#include "game/combat/projectiles/kinds/axe_projectile_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

namespace {

constexpr float WhirlSpin = -10;

}  // namespace

void AxeProjectileBehaviour::Describe(Type<AxeProjectileBehaviour>& type) {
    type.Base<DotProjectileBehaviour>()
        .Field("rotatingSpeed", &AxeProjectileBehaviour::rotatingSpeed)
        .Field("penetrationAngle", &AxeProjectileBehaviour::penetrationAngle);
}

void AxeProjectileBehaviour::AddTorque() {
    Spin(Object().Up(), WhirlSpin);
}

void AxeProjectileBehaviour::OnPhysicsStep() {
    if (_canDoDamage) Object().Rotate(axis::Up * rotatingSpeed * Time::Step);
}

void AxeProjectileBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    if (!_canDoDamage) return;
    // Cleared before anything else, so a second touch does nothing and `OnPhysicsStep` stops
    // turning an axe that is stuck or falling.
    _canDoDamage = false;
    EmitTrail(false);

    const Ref<IHitReceiver> receiver = FindReceiver(touched);
    if (!receiver) {
        Fall(0);
        return;
    }
    StopFlightRoutines();
    receiver->ReceiveHit(float(Damage()), this);
    // Looks upwards from the touched object, not from the receiver, for something that can take
    // damage over time.
    ApplyDot(touched);
    ShowHit(Object().Position());
    StickIn(receiver->StickingPlace(), contactPoint);
}

void AxeProjectileBehaviour::StickIn(SceneObject& place, Vec3 point) {
    // Left on, the collider would become a part of its victim's body.
    trigger->SetEnabled(false);
    _rigidbody->SetKinematic(true);
    _rigidbody->SetInterpolated(false);
    _rigidbody->Remove();
    // At point-blank range it is still growing.
    tween::Complete(Object());
    Object().SetParent(place);
    // Set after the parenting, so that the axe ends up at the contact point whatever offset the
    // new parent brings.
    Object().SetPositionAndRotation(point, Euler(penetrationAngle));
}

}  // namespace game
