/*
 * Listens to the events of a character, its guns and its armour, and answers with sounds, a flash,
 * the attack animation and a death effect. All subscriptions are made once, at creation. Nothing
 * here changes the character's health or movement.
 */
#include "game/combat/enemies/body/character_feedback_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "framework/services/audio.h"
#include "game/combat/enemies/body/character_animation_behaviour.h"
#include "game/combat/enemies/body/character_behaviour.h"
#include "game/combat/enemies/enemy_armor_behaviour.h"
#include "game/combat/enemies/weapons/ranged_weapon_behaviour.h"
#include "game/combat/projectiles/firing.h"

namespace game {

namespace {

constexpr float FlashStrength = 0.6f;
constexpr float FlashTime = 0.14f;

}  // namespace

void CharacterFeedbackBehaviour::Describe(Type<CharacterFeedbackBehaviour>& type) {
    type.Field("character", &CharacterFeedbackBehaviour::character, ".")
        .Field("hitSound", &CharacterFeedbackBehaviour::hitSound)
        .Field("armorBreakSound", &CharacterFeedbackBehaviour::armorBreakSound)
        .Field("deathSound", &CharacterFeedbackBehaviour::deathSound)
        .Field("deathEffect", &CharacterFeedbackBehaviour::deathEffect);
}

void CharacterFeedbackBehaviour::OnCreate() {
    _renderers = Object().GetAllInChildren<MeshRenderer>();
    character->GotHit.Subscribe(this, [this] {
        Flash();
        Audio::Instance()->Play(hitSound);
    });
    character->Died.Subscribe(this, [this](CharacterBehaviour&) { OnDied(); });
    // Subscribes to the guns the character has at this moment; one added to the list later would
    // not set off the animation.
    for (const auto& weapon : character->Weapons()) {
        weapon->ProjectileLaunched.Subscribe(this,
                                             [this](ProjectileBehaviour&) { character->Animation().SetAttacking(); });
    }
    // Armour is optional. Hits that it takes do not raise the character's own GotHit, so the flash
    // needs this second subscription.
    if (const Ref<EnemyArmorBehaviour> armor = Object().Get<EnemyArmorBehaviour>()) {
        armor->GotHit.Subscribe(this, &CharacterFeedbackBehaviour::Flash);
        armor->ArmorBroken.Subscribe(this, [this] { Audio::Instance()->Play(armorBreakSound); });
    }
}

void CharacterFeedbackBehaviour::Flash() {
    // Restarting it at every hit would keep a figure white under a fast gun.
    if (tween::IsTweening(this)) return;
    // Parts that are destroyed or no longer hang below this object, such as armour thrown off,
    // must not flash with the figure.
    std::erase_if(_renderers,
                  [this](const Ref<MeshRenderer>& part) { return !part || !part->Object().IsWithin(Object()); });
    // The strength fades from 0.6 to 0 in 0.14 s. A hit 0.1 s after the first leaves that fade to
    // run out.
    tween::Value(this, FlashStrength, 0, FlashTime, [this](float strength) {
        for (const auto& part : _renderers) {
            // Tested again because a part can be destroyed while the flash runs.
            if (part) part->flash.a = strength;
        }
    });
}

void CharacterFeedbackBehaviour::OnDied() {
    Audio::Instance()->Play(deathSound);
    // Died is raised before the ragdoll starts, so the effect appears where the trunk was when the
    // shot struck.
    PlayEffect(deathEffect, character->StickingPlace().Position());
}

}  // namespace game
