/*
 * Turns contacts of a melee weapon, whether trigger overlaps or solid collisions, into hits on one
 * layer. `Init` names that layer and leaves the weapon harmless, and `ToggleDamage` then opens and
 * closes the time in which a contact counts.
 */
#include "game/combat/enemies/weapons/melee_weapon_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/services/vibrator.h"
#include "game/runner/player/player_behaviour.h"

namespace game {

namespace {

constexpr float KickBackDistance = 8;

}  // namespace

void MeleeWeaponBehaviour::Describe(Type<MeleeWeaponBehaviour>& type) {
    type.Field("baseDamage", &MeleeWeaponBehaviour::baseDamage)
        .Field("baseRange", &MeleeWeaponBehaviour::baseRange)
        .Field("baseRate", &MeleeWeaponBehaviour::baseRate)
        .Field("rigidbody", &MeleeWeaponBehaviour::_rigidbody)
        .Field("trigger", &MeleeWeaponBehaviour::_trigger, ".");
}

void MeleeWeaponBehaviour::Init(Layer targetLayer) {
    _targetLayer = targetLayer;
    _canDoDamage = false;
}

void MeleeWeaponBehaviour::ToggleDamage(bool toggle) {
    _canDoDamage = toggle;
    _trigger->SetEnabled(toggle);
}

void MeleeWeaponBehaviour::OnCollidedWithSomething(SceneObject& touched) {
    // The flag is tested as well as the collider being switched, because `Init` and `Dispose`
    // clear the flag and leave the collider as it was.
    if (!_canDoDamage || touched.GetLayer() != _targetLayer) return;
    const Ref<IHitReceiver> receiver = FindReceiver(touched);
    if (!receiver) return;

    // No projectile stands behind a blow, so the sender is empty and receivers must allow for
    // that.
    receiver->ReceiveHit(baseDamage, {});
    // Whatever can receive hits is hurt, but only the player is also thrown back, with a
    // vibration.
    if (const Ref<PlayerBehaviour> player = receiver->ReceiverObject().Get<PlayerBehaviour>()) {
        player->KickBack(KickBackDistance, true);
        Vibrator::Light();
    }
}

void MeleeWeaponBehaviour::OnTriggerEnter(Collider& other) {
    OnCollidedWithSomething(other.Object());
}

void MeleeWeaponBehaviour::OnCollisionEnter(const Collision& collision) {
    OnCollidedWithSomething(collision.Object());
}

}  // namespace game
