/*
 * Flies as an ordinary projectile and pays coins on touching a receiver. The amount is fixed at
 * launch from the special value, with any fraction dropped.
 */
#include "game/combat/projectiles/kinds/coin_bullet_behaviour.h"

#include "framework/pool/vfx_controller.h"
#include "game/combat/projectiles/hit_receiver.h"
#include "game/shell/state/runner_config.h"

namespace game {

namespace {

constexpr float FlipSpin = 50;

}  // namespace

void CoinBulletBehaviour::Launch(Vec3 dir, int damage, float range, float speedMultiplier, float specialStat) {
    ProjectileBehaviour::Launch(dir, damage, range, speedMultiplier, specialStat);
    _coinAmount = TruncateToInt(specialStat);
}

void CoinBulletBehaviour::AddTorque() {
    Spin(Object().Right(), FlipSpin);
}

void CoinBulletBehaviour::OnCollidedWithSomething(SceneObject& touched, Vec3 contactPoint) {
    // The ordinary hit is handled first. The payout below does not look at `_canDoDamage`, so it
    // depends only on finding a receiver.
    ProjectileBehaviour::OnCollidedWithSomething(touched, contactPoint);
    if (!FindReceiver(touched)) return;
    VfxController::Play(Vfx::CoinBurst, Object().Position());
    RunnerConfig::OnCoinBulletShot(_coinAmount);
}

}  // namespace game
