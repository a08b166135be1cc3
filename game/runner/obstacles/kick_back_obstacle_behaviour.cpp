/*
 * Pushes the runner back on contact while pushes are left, and can shrink away after the last one.
 */
#include "game/runner/obstacles/kick_back_obstacle_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/runner/player/player_behaviour.h"

namespace game {

namespace {

constexpr float TurnOffDelay = 0.25f;
constexpr float ShrinkTime = 0.25f;

}  // namespace

void KickBackObstacleBehaviour::Describe(Type<KickBackObstacleBehaviour>& type) {
    type.Field("collisionCount", &KickBackObstacleBehaviour::collisionCount)
        .Field("turnoffEnabled", &KickBackObstacleBehaviour::turnoffEnabled)
        .Field("dropMoneyOnCollision", &KickBackObstacleBehaviour::dropMoneyOnCollision)
        .Field("kickBackDistance", &KickBackObstacleBehaviour::_kickBackDistance);
}

void KickBackObstacleBehaviour::OnTriggerEnter(Collider& other) {
    const auto player = other.Object().Get<PlayerBehaviour>();
    // The default count of 0 means that it does not push at all.
    if (!player || !CanPush()) return;
    // The count passes 0 only once, because CanPush stops later contacts, so the routine starts at
    // most once. The last push still happens below.
    if (--collisionCount == 0 && turnoffEnabled) StartRoutine(TurnOff());
    player->KickBack(_kickBackDistance, dropMoneyOnCollision);
}

Routine KickBackObstacleBehaviour::TurnOff() {
    co_await Seconds(TurnOffDelay);
    // It is inactive about half a second after the last push: the delay, then the shrinking.
    tween::Scale(Object(), 0, ShrinkTime).Ease(Ease::InBack).OnComplete(this, [this] { Object().SetActive(false); });
}

}  // namespace game
