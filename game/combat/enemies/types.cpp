/*
 * Adds the enemy component types to the registry that the caller passes in, grouped as body
 * helpers, characters with armour, and weapons.
 */
#include "game/combat/enemies/types.h"

#include "game/combat/enemies/body/character_animation_behaviour.h"
#include "game/combat/enemies/body/character_feedback_behaviour.h"
#include "game/combat/enemies/body/ik_control.h"
#include "game/combat/enemies/body/player_character_behaviour.h"
#include "game/combat/enemies/body/ragdoll_helper.h"
#include "game/combat/enemies/enemy_armor_behaviour.h"
#include "game/combat/enemies/enemy_behaviour.h"
#include "game/combat/enemies/enemy_boss_behaviour.h"
#include "game/combat/enemies/weapons/melee_attack_behaviour.h"
#include "game/combat/enemies/weapons/melee_weapon_behaviour.h"
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"

namespace game {

// The registry is given the types themselves, so the headers above supply their full definitions.
// A further component type needs both its include and its place in one of these lists.
void RegisterEnemyTypes(TypeRegistry& types) {
    types.Add<CharacterAnimationBehaviour, CharacterFeedbackBehaviour, IKControl, RagdollHelper>();
    types.Add<EnemyBehaviour, EnemyBossBehaviour, EnemyArmorBehaviour, PlayerCharacterBehaviour>();
    types.Add<RangedWeaponBehaviour, MeleeWeaponBehaviour, MeleeAttackBehaviour>();
}

}  // namespace game
