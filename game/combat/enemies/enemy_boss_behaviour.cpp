/*
 * Runs an attack as a chain of callbacks: arriving at the target starts the animation, and a timer
 * then announces the blow.
 */
#include "game/combat/enemies/enemy_boss_behaviour.h"

#include "framework/services/coroutine_controller.h"
#include "game/combat/enemies/body/character_animation_behaviour.h"

namespace game {

namespace {

constexpr float WindUpTime = 1;

}  // namespace

void EnemyBossBehaviour::Describe(Type<EnemyBossBehaviour>& type) {
    type.Base<CharacterBehaviour>().Action("Attack", &EnemyBossBehaviour::Attack);
}

void EnemyBossBehaviour::StartAttackSequence(const SceneObject& target) {
    Move(target.Position(), {this, &EnemyBossBehaviour::Attack});
}

// Also registered as the action "Attack", so it can start without the walk, from wherever the boss
// stands.
void EnemyBossBehaviour::Attack() {
    AttackingStarted.Raise();
    Animation().SetAttacking();
    CoroutineController::DoAfterGivenTime(WindUpTime, {this, [this] { Attacked.Raise(); }});
}

}  // namespace game
