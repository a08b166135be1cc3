/*
 * Wears a box's health down with each hit, shows the number, and plays either a hit or the break.
 * ReceiveHit asks CanReceiveHit twice: first to ignore shots at a broken box, then to see whether
 * this shot broke it. The loot follows a short delay after the break.
 */
#include "game/runner/loot/loot_box_behaviour.h"

#include "engine/physics/collider.h"
#include "framework/services/audio.h"
#include "framework/services/coroutine_controller.h"
#include "game/runner/loot/shattered.h"
#include "game/shell/widgets/text_bubble_indicator_behaviour.h"

namespace game {

namespace {

constexpr float LootDelay = 0.2f;

}  // namespace

void LootBoxBehaviour::Describe(Type<LootBoxBehaviour>& type) {
    type.Field("LootPrefabs", &LootBoxBehaviour::LootPrefabs)
        .Required("lootType", &LootBoxBehaviour::lootType)
        .Required("shatterBehaviour", &LootBoxBehaviour::shatterBehaviour)
        .Field("mainHitCollider", &LootBoxBehaviour::mainHitCollider, ".")
        .Required("health", &LootBoxBehaviour::health)
        .Required("healthIndicator", &LootBoxBehaviour::healthIndicator)
        .Field("audioSource", &LootBoxBehaviour::audioSource, ".")
        .Field("hitSound", &LootBoxBehaviour::hitSound)
        .Field("destroySound", &LootBoxBehaviour::destroySound);
}

void LootBoxBehaviour::Initialize() {
    shatterBehaviour->Initialize();
    mainHitCollider->SetEnabled(true);
    healthIndicator->Toggle(true);
    // Until this runs the current health is 0 and the box ignores hits.
    SetHealth(health);
}

void LootBoxBehaviour::SetHealth(int value) {
    _currentHealth = std::max(0, value);
    healthIndicator->UpdateText(std::to_string(_currentHealth), true);
}

void LootBoxBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> /*sender*/) {
    if (!CanReceiveHit()) return;
    // Fractions are dropped: a hit of 2.7 on 5 leaves 3, and one of 0.6 takes nothing but still
    // plays as a hit. The sum saturates, so a huge hit cannot wrap round to positive health.
    SetHealth(SaturatingAdd(_currentHealth, TruncateToInt(-value)));
    HitReceived.Raise(value);

    if (CanReceiveHit()) {
        shatterBehaviour->PlayReceiveHitAnimation(float(_currentHealth) / float(health));
        return Audio::Instance()->Play(audioSource, hitSound);
    }
    mainHitCollider->SetEnabled(false);
    shatterBehaviour->PlayDestructionAnimation();
    CoroutineController::DoAfterGivenTime(LootDelay, {this, &LootBoxBehaviour::SpawnLoot});
    Audio::Instance()->Play(audioSource, destroySound);
}

void LootBoxBehaviour::SpawnLoot() {
    if (DropLoot(LootPrefabs, lootType, Object().Position())) healthIndicator->Toggle(false);
}

}  // namespace game
