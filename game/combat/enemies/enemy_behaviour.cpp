/*
 * Adds armour, a lookout for the player, patrols and loot to the basic character. A watching
 * routine looks for the player at short intervals, opens fire on finding one and ceases once the
 * player has gone past. Hits go to the armour while it lasts and then to the health, and a hit can
 * also rouse the enemy from much farther away. Death stops both routines and the guns before the
 * money is dropped.
 */
#include "game/combat/enemies/enemy_behaviour.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "framework/services/audio.h"
#include "game/combat/enemies/body/character_animation_behaviour.h"
#include "game/combat/enemies/enemy_armor_behaviour.h"
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/widgets/text_bubble_indicator_behaviour.h"

namespace game {

namespace {

constexpr float WatchInterval = 0.1f;
constexpr float HitRadiusFactor = 10;
constexpr Vec3 PrizeOffset{0, 1, 0};

}  // namespace

// Takes the first collider found on the player's layer. The result is also empty when that
// collider's own object has no PlayerBehaviour.
Ref<PlayerBehaviour> PlayerWithin(Vec3 center, float radius) {
    const auto found = Physics::OverlapSphere(center, radius, LayerMask::Of({"Player"}));
    return found.empty() ? Ref<PlayerBehaviour>{} : found.front()->Object().Get<PlayerBehaviour>();
}

void EnemyBehaviour::Describe(Type<EnemyBehaviour>& type) {
    type.Base<CharacterBehaviour>()
        .Field("canMove", &EnemyBehaviour::canMove)
        .Field("playerDetectionRadius", &EnemyBehaviour::playerDetectionRadius)
        .Required("moneyPrefab", &EnemyBehaviour::moneyPrefab)
        .Field("dropPrizeAmount", &EnemyBehaviour::dropPrizeAmount)
        .Field("audioSource", &EnemyBehaviour::audioSource, ".")
        .Field("hitSound", &EnemyBehaviour::hitSound)
        .Field("armorHitSound", &EnemyBehaviour::armorHitSound)
        .Field("armor", &EnemyBehaviour::armor)
        .Field("isPatrollingEnabled", &EnemyBehaviour::isPatrollingEnabled)
        .Field("patrollingPath", &EnemyBehaviour::patrollingPath)
        .Field("patrolLoopEnabled", &EnemyBehaviour::patrolLoopEnabled)
        .Field("patrolWaitUntilHit", &EnemyBehaviour::patrolWaitUntilHit)
        .Action("OnPlayerPassedBy", &EnemyBehaviour::OnPlayerPassedBy)
        .Check(&EnemyBehaviour::CheckPatrol);
}

void EnemyBehaviour::CheckPatrol() const {
    // With looping on, an empty path would keep Patrol circling without ever waiting for a frame.
    if (isPatrollingEnabled && patrollingPath.empty()) throw std::invalid_argument("a patrol needs a point to walk to");
}

void EnemyBehaviour::Init() {
    // Must come first, as it shows the health number, which armour then hides until it breaks.
    CharacterBehaviour::Init();
    _useStrafeControls = isPatrollingEnabled;
    _isAlert = true;
    _playerDetectionRoutine = StartRoutine(Watch());
    Animation().ToggleStrafeControls(isPatrollingEnabled);
    if (armor) {
        HealthIndicator().Toggle(false);
        armor->ArmorBroken.Subscribe(this, &EnemyBehaviour::OnArmorBroken);
    }
    if (isPatrollingEnabled && !patrolWaitUntilHit) _patrollingRoutine = StartRoutine(Patrol());
}

void EnemyBehaviour::Dispose() {
    CharacterBehaviour::Dispose();
    _isAlert = false;
    _playerDetectionRoutine.Stop();
    _patrollingRoutine.Stop();
}

void EnemyBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> sender) {
    if (IsDead()) return;
    if (armor && armor->IsArmorActive()) {
        // Damage beyond what the armour has left is lost: a hit of 5 on armour with 1 left costs
        // no health.
        armor->ReceiveHit(value);
        audioSource->clip = armorHitSound;
        Animation().SetTakeHit();
    } else {
        CharacterBehaviour::ReceiveHit(value, sender);
        audioSource->clip = hitSound;
    }
    Audio::Instance()->Play(audioSource);
    // Asked a second time because the hit may have killed it, and a dead enemy must not open fire
    // or start a patrol.
    if (IsDead()) return;

    if (_isAlert) {
        // A hit widens the search tenfold, so a detection radius of 5 becomes 50 and a distant
        // shooter is noticed.
        if (const Ref<PlayerBehaviour> player = TryDetectPlayerInRadius(playerDetectionRadius * HitRadiusFactor)) {
            _playerDetectionRoutine.Stop();
            OnPlayerDetected(player);
        }
    }
    // The handle keeps further hits from starting a second patrol beside the one that runs.
    if (isPatrollingEnabled && patrolWaitUntilHit && !_patrollingRoutine) _patrollingRoutine = StartRoutine(Patrol());
}

void EnemyBehaviour::Die() {
    // Tells whether the enemy was given armour, not whether any was left.
    EnemyDied.Raise(bool(armor));
    CharacterBehaviour::Die();
    _playerDetectionRoutine.Stop();
    _patrollingRoutine.Stop();
    // The guns are dropped, not destroyed, so they have to be told to cease fire.
    ToggleAttack(false);
    DropPrize();
}

Ref<PlayerBehaviour> EnemyBehaviour::TryDetectPlayerInRadius(float radius) const {
    return PlayerWithin(Object().Position(), radius);
}

void EnemyBehaviour::OnPlayerDetected(Ref<PlayerBehaviour> target) {
    _target = target;
    if (canMove && !isPatrollingEnabled) {
        const Vec3 here = Object().Position();
        // Walks along z and keeps its own x: from (2, 0, 30), with the player at (-1, 0, 5), it
        // heads for (2, 0, 5). An enemy on patrol keeps to its path.
        Move({here.x, here.y, target->Object().Position().z});
    }
    ToggleAttack(true);
}

void EnemyBehaviour::ToggleAttack(bool toggle) {
    for (const auto& weapon : Weapons()) weapon->ToggleFire(toggle);
}

void EnemyBehaviour::DropPrize() {
    for (int i = 0; i < dropPrizeAmount; ++i) {
        // Placed under the enemy's parent, so the money does not sink or vanish with the body. An
        // amount of 0 or less drops nothing.
        const auto money = moneyPrefab.Instantiate(Object().Position() + PrizeOffset, Quat{}, Object().Parent());
        money->Initialize(EconomyController::GetMoneyLootPrice());
        money->Activate();
    }
}

void EnemyBehaviour::OnArmorBroken() {
    HealthIndicator().Toggle(true);
}

void EnemyBehaviour::SetUseStrafeControls(bool strafe) {
    _useStrafeControls = strafe;
    // While strafing, the agent moves the figure without turning it.
    agent->updateRotation = !strafe;
}

Routine EnemyBehaviour::Watch() {
    // While a level is being created, its own guns and the lane may still be to come.
    co_await NextFrame();
    // Goes on after the player is found, to notice the passing. For an enemy at z 30, a player at
    // 29.9 keeps it firing and one at 30.1 ends the loop.
    do {
        if (!_target) {
            if (const auto player = TryDetectPlayerInRadius(playerDetectionRadius)) OnPlayerDetected(player);
        }
        co_await Seconds(WatchInterval);
    } while (!_target || _target->Object().Position().z <= Object().Position().z);
    // From here on, hits no longer make it search for the player.
    _isAlert = false;
    ToggleAttack(false);
}

Routine EnemyBehaviour::Patrol() {
    SetUseStrafeControls(true);
    std::vector<Vec3> points;
    // Copied at the start, so points that hang below the enemy do not walk away with it.
    for (const auto& point : patrollingPath) points.push_back(point->Position());
    co_await NextFrame();  // As in `Watch`.

    const Action arrive{this, [this] { _isAtPatrolPoint = true; }};
    do {
        for (const Vec3& point : points) {
            // Cleared before each leg, or the last arrival would count for the next point as well.
            _isAtPatrolPoint = false;
            Move(point, arrive);
            while (!_isAtPatrolPoint) co_await NextFrame();
        }
    } while (patrolLoopEnabled);
    // Reached only by a patrol that does not loop; the agent then turns the figure again.
    SetUseStrafeControls(false);
}

}  // namespace game
