/*
 * Makes a shot strike a receiver and then relaunch itself at another one nearby, until its jumps
 * or its targets run out. The same object flies the whole chain, so the jump count and the list of
 * struck receivers carry over from one launch to the next. Subclasses supply the effect shown at a
 * strike.
 */
#include "game/combat/projectiles/kinds/chain_shots.h"

#include "framework/pool/vfx_controller.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace game {

void ChainProjectileBehaviour::Describe(Type<ChainProjectileBehaviour>& type) {
    type.Base<ProjectileBehaviour>().Field("jumpRadius", &ChainProjectileBehaviour::jumpRadius);
}

void ChainProjectileBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    // Drops any fraction, so 2.9 allows two jumps. A relaunch passes the limit back in as the
    // special value, which leaves it unchanged.
    maxJumpCount = TruncateToInt(specialStat);
    ProjectileBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
}

void ChainProjectileBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 /*contactPoint*/) {
    if (!_canDoDamage) return;
    EmitTrail(false);
    const Ref<IHitReceiver> receiver = FindReceiver(touched);
    // Touching something that is no receiver costs neither a jump nor the ability to strike.
    if (!receiver) return;

    ShowStrike(receiver->ReceiverObject());
    receiver->ReceiveHit(float(Damage()), this);
    // Must come before `NextTarget`, or the shot could choose the receiver that it has just
    // struck.
    strikeList.push_back(receiver);

    // A magazine or a multiplier keeps the shot.
    const bool mayJump = _jumpCount < maxJumpCount && !Object().IsDestroying();
    if (const Ref<IHitReceiver> next = mayJump ? NextTarget() : nullptr) {
        const Vec3 way = next->ReceiverObject().Position() - Object().Position();
        Launch(Normalized(way), Damage(), _effectiveRange, 1, float(maxJumpCount));
        // With a limit of 2 the count goes from 0 to 1 to 2, so the shot strikes up to three
        // receivers: the first and one for each jump.
        ++_jumpCount;
    } else {
        _canDoDamage = false;
        Object().Destroy();
    }
}

Ref<IHitReceiver> ChainProjectileBehaviour::NextTarget() const {
    std::vector<Ref<IHitReceiver>> candidates = ReceiversAround(Object().Position(), jumpRadius);
    // Removes all copies of a struck receiver, which matters because the search lists one with
    // several colliders more than once.
    for (const Ref<IHitReceiver>& struck : strikeList) std::erase(candidates, struck);
    return NearestHittable(candidates, Object().Position());
}

void LightningBulletBehaviour::Describe(Type<LightningBulletBehaviour>& type) {
    type.Base<ChainProjectileBehaviour>().Field("trailParticle", &LightningBulletBehaviour::trailParticle);
}

void LightningBulletBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    ChainProjectileBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
    // A jump calls the virtual `Launch`, so this also runs at the start of each new leg.
    if (trailParticle) trailParticle->Play();
}

void LightningBulletBehaviour::ShowStrike(const SceneObject& victim) const {
    VfxController::Play(Vfx::LightningStrike, victim.Position());
}

void RicochetArrowProjectileBehaviour::ShowStrike(const SceneObject& /*victim*/) const {
    VfxController::Play(Vfx::Hit, Object().Position());
    ShowImpact(Object().Position());
}

}  // namespace game
