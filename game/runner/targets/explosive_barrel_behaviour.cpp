/*
 * Takes hits as lost health and, when none is left, deals a hit of its own to the receivers
 * around. Enabling the component runs Initialize and disabling it runs Dispose. ReceiveHit leads
 * to Explode, which shows the blast, passes the damage on and leaves the emptied object to be
 * destroyed later. Other barrels in range are hit within the same call, so a chain of explosions
 * runs nested.
 */
#include "game/runner/targets/explosive_barrel_behaviour.h"

#include "engine/physics/collider.h"
#include "framework/services/audio.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/factory.h"
#include "game/shell/widgets/progress_bar_controller.h"

namespace game {

namespace {

constexpr Vec3 BlastOffset{0, 0.85f, 0};
constexpr float RemovalDelay = 1;

}  // namespace

void ExplosiveBarrelBehaviour::Describe(Type<ExplosiveBarrelBehaviour>& type) {
    type.Required("Health", &ExplosiveBarrelBehaviour::Health)
        .Required("container", &ExplosiveBarrelBehaviour::container)
        .Field("collider", &ExplosiveBarrelBehaviour::collider, ".")
        .Required("healthBar", &ExplosiveBarrelBehaviour::healthBar)
        .Field("explosionRadius", &ExplosiveBarrelBehaviour::explosionRadius)
        .Field("explosionDamage", &ExplosiveBarrelBehaviour::explosionDamage)
        .Field("audioSource", &ExplosiveBarrelBehaviour::audioSource, ".")
        .Field("hitSound", &ExplosiveBarrelBehaviour::hitSound)
        .Field("explosionSound", &ExplosiveBarrelBehaviour::explosionSound);
}

void ExplosiveBarrelBehaviour::Initialize() {
    healthBar->Initialize();
    // The bar stays closed until the first hit opens it.
    healthBar->Close();
    healthBar->UpdateProgressValue(1);
    _initialHealth = Health;
}

void ExplosiveBarrelBehaviour::Dispose() {
    healthBar->Close();
    healthBar->Dispose();
}

void ExplosiveBarrelBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> /*sender*/) {
    // Ends the nesting of a chain: when two barrels reach each other, the second one's blast comes
    // back to the first, whose health is already gone, and stops here.
    if (Health <= 0) return;
    Health -= value;
    healthBar->Open();
    // A barrel that started with 10 and loses 4 shows 0.6.
    healthBar->UpdateProgressValue(Health / _initialHealth);
    Audio::Instance()->Play(audioSource, hitSound);
    HitReceived.Raise(value);
    if (Health <= 0) Explode();
}

void ExplosiveBarrelBehaviour::Explode() {
    const Ref<ParticleSystem> blast = Factory::Instance()->GetCartoonExplosionParticle();
    // Parented to the level, not to the barrel, so that the effect does not go when the barrel is
    // destroyed.
    blast->Object().SetParent(SceneController::LevelRoot());
    blast->Object().SetPosition(Object().Position() + BlastOffset);
    blast->Play();

    collider->SetEnabled(false);
    InformCharactersInExplosionRadius();

    container->SetActive(false);
    Audio::Instance()->Play(audioSource, explosionSound);
    healthBar->Close();
    // Only the container is hidden at once. The object itself stays for another second, which
    // leaves the explosion sound time to play.
    Object().DestroyAfter(RemovalDelay);
}

void ExplosiveBarrelBehaviour::InformCharactersInExplosionRadius() {
    for (const Ref<IHitReceiver>& receiver : ReceiversAround(Object().Position(), explosionRadius)) {
        // Each receiver gets the full damage, whatever its distance. The sender is empty because
        // no projectile is behind this hit, so receivers must not count on having one.
        receiver->ReceiveHit(explosionDamage, {});
    }
}

}  // namespace game
