/*
 * Takes a pickup through three states: hidden and held, released, and collected. Initialize sets
 * the first, Activate the second, and a touch by the player leads to Collect. Two flags guard the
 * way: one opens collection on release, the other closes it after the first time.
 */
#include "game/runner/ending/collectible_money_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphics/sprite.h"
#include "framework/pool/vfx_controller.h"
#include "framework/services/audio.h"
#include "framework/services/floating_text.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr float AppearTime = 0.1f;
constexpr float VanishTime = 0.1f;
constexpr Color GainColor{0, 1, 0, 1};

}  // namespace

void CollectibleMoneyBehaviour::Describe(Type<CollectibleMoneyBehaviour>& type) {
    type.Field("value", &CollectibleMoneyBehaviour::value)
        .Required("body", &CollectibleMoneyBehaviour::body)
        .Required("meshRoot", &CollectibleMoneyBehaviour::meshRoot)
        .Field("moneyIcon", &CollectibleMoneyBehaviour::moneyIcon)
        .Field("audioSource", &CollectibleMoneyBehaviour::audioSource);
}

void CollectibleMoneyBehaviour::Initialize(int amount) {
    value = amount;
    _collected = false;
    _canCollect = false;
    // A kinematic body is not moved by gravity, so the hidden money stays in place until Activate.
    body->SetKinematic(true);
    meshRoot->SetLocalScale(0);
}

void CollectibleMoneyBehaviour::Activate() {
    // Until this is set, a touch by the player has no effect.
    _canCollect = true;
    body->SetKinematic(false);
    ScaleUp(AppearTime);
}

void CollectibleMoneyBehaviour::ScaleUp(float duration) {
    tween::Scale(meshRoot, 1, duration).Ease(Ease::OutSine);
}

void CollectibleMoneyBehaviour::Collect() {
    // The exchange sets the flag and returns its old value, so a second call during the 0.1 second
    // shrink pays nothing.
    if (std::exchange(_collected, true)) return;
    // Shrunk to nothing it has no collider left to lie on.
    body->SetKinematic(true);
    tween::Scale(Object(), 0, VanishTime).Ease(Ease::InBack);
    // The money is added before the event, so listeners that read the balance find it included.
    PlayerData::AddMoney(value);
    Collected.Raise(value);

    const Vec3 position = Object().Position();
    FloatingTextController::Instance()->PlayAnimation(fmt::format("+{}", value), position, GainColor, moneyIcon);
    VfxController::Play(Vfx::Money, position);
    // The sound is optional, unlike the text and the effect.
    if (audioSource) Audio::Instance()->Play(audioSource);
}

void CollectibleMoneyBehaviour::OnTriggerEnter(Collider& other) {
    if (CanCollect() && other.Object().HasTag("Player")) Collect();
}

}  // namespace game
