/*
 * Turns the first touch of a receiver into a blast. The special value given at launch becomes the
 * radius, and the receivers found around the shot are hit before it is destroyed.
 */
#include "game/combat/projectiles/kinds/explosive_projectile_behaviour.h"

#include "engine/particles/particle_system.h"
#include "framework/services/audio.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

void ExplosiveProjectileBehaviour::Describe(Type<ExplosiveProjectileBehaviour>& type) {
    type.Base<ProjectileBehaviour>()
        .Required("explosionParticlePrefab", &ExplosiveProjectileBehaviour::_explosionParticlePrefab)
        .Field("trailParticle", &ExplosiveProjectileBehaviour::_trailParticle)
        .Field("explosionSound", &ExplosiveProjectileBehaviour::explosionSound);
}

void ExplosiveProjectileBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    _explosionRadius = specialStat;
    ProjectileBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
    if (_trailParticle) _trailParticle->Play();
}

void ExplosiveProjectileBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 /*contactPoint*/) {
    if (!_canDoDamage) return;
    EmitTrail(false);
    const Ref<IHitReceiver> struck = FindReceiver(touched);
    if (!struck) return;
    // Cleared only once a receiver is found, so touching anything else leaves the shot armed. It
    // comes before the hits, so that a touch arriving while they are dealt cannot set off a second
    // blast.
    _canDoDamage = false;

    PlayEffect(_explosionParticlePrefab, Object().Position());
    Audio::Instance()->Play(explosionSound);
    std::vector<Ref<IHitReceiver>> victims = ReceiversAround(Object().Position(), _explosionRadius);
    // A small blast, or a collider on a child object, must not spare what was struck.
    if (!struck->IsPlayer() && std::find(victims.begin(), victims.end(), struck) == victims.end()) {
        victims.push_back(struck);
    }
    for (const Ref<IHitReceiver>& victim : victims) victim->ReceiveHit(float(Damage()), this);
    Object().Destroy();
}

}  // namespace game
