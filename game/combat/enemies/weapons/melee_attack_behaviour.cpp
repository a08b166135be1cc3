/*
 * Swings a melee weapon in a loop that lasts from the start until the character dies. The loop
 * only sets off the attack; the weapon begins to hurt when `Strike` runs and stops at `Recover`,
 * both reached by their registered names.
 */
#include "game/combat/enemies/weapons/melee_attack_behaviour.h"

#include "engine/particles/particle_system.h"
#include "framework/services/audio.h"
#include "game/combat/enemies/body/character_animation_behaviour.h"
#include "game/combat/enemies/enemy_behaviour.h"
#include "game/combat/enemies/enemy_boss_behaviour.h"
#include "game/combat/enemies/weapons/melee_weapon_behaviour.h"
#include "game/combat/projectiles/firing.h"
#include "game/runner/player/player_behaviour.h"

namespace game {

namespace {

constexpr float WatchInterval = 0.1f;

}  // namespace

void MeleeAttackBehaviour::Describe(Type<MeleeAttackBehaviour>& type) {
    type.Field("character", &MeleeAttackBehaviour::character, ".")
        .Required("weapon", &MeleeAttackBehaviour::weapon)
        .Field("strikeSound", &MeleeAttackBehaviour::strikeSound)
        .Field("strikeEffect", &MeleeAttackBehaviour::strikeEffect)
        .Action("Strike", &MeleeAttackBehaviour::Strike)
        .Action("Recover", &MeleeAttackBehaviour::Recover);
}

void MeleeAttackBehaviour::OnStart() {
    weapon->Init(Layer::Named("Player"));
    // `Init` clears only the weapon's flag, so this also disables its trigger collider before the
    // first swing.
    Recover();
    // A character that dies in mid-swing may not reach the `Recover` of its clip, so death
    // switches the damage off as well.
    character->Died.Subscribe(this, [this](CharacterBehaviour&) { Recover(); });
    StartRoutine(SwingAtPlayer());
}

Routine MeleeAttackBehaviour::SwingAtPlayer() {
    while (!character->IsDead()) {
        if (!IsPlayerInRange()) {
            co_await Seconds(WatchInterval);
            continue;
        }
        // A boss attacks through its own method so that its events are raised as well.
        if (const Ref<EnemyBossBehaviour> boss = Object().Get<EnemyBossBehaviour>()) {
            boss->Attack();
        } else {
            character->Animation().SetAttacking();
        }
        co_await Seconds(FiringInterval(weapon->BaseAttackRate()));
    }
}

bool MeleeAttackBehaviour::IsPlayerInRange() const {
    const Vec3 here = Object().Position();
    const Ref<PlayerBehaviour> player = PlayerWithin(here, weapon->BaseRange());
    // In front means a smaller z: an enemy at z 30 swings at a player at 28, but not at one level
    // with it or at 31.
    return player && player->CanReceiveHit() && player->Object().Position().z < here.z;
}

void MeleeAttackBehaviour::Strike() {
    weapon->ToggleDamage(true);
    Audio::Instance()->Play(strikeSound);
    if (strikeEffect) strikeEffect->Play();
}

void MeleeAttackBehaviour::Recover() {
    weapon->ToggleDamage(false);
}

}  // namespace game
