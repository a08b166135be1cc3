#pragma once

#include "game/combat/enemies/body/character_behaviour.h"

namespace game {

/// A character that attacks only when it is told to. It drops nothing, and does not count as a defeated enemy.
class EnemyBossBehaviour : public CharacterBehaviour {
public:
    Event<> AttackingStarted;
    /// A second after `AttackingStarted`, when the blow lands.
    Event<> Attacked;

    static void Describe(Type<EnemyBossBehaviour>& type);

    /// Walks to where `target` is now, and attacks there.
    void StartAttackSequence(const SceneObject& target);
    void Attack();
};

}  // namespace game
