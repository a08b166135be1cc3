/*
 * Runs a numbered block from set-up to breaking. ReceiveHit passes damage to OnHit, which lowers
 * the number and either animates the block or calls Break. Two numbers are kept: `_no` is the real
 * one and changes at once, while the displayed one counts after it. Initialize must run before the
 * block is hit, as it sets the number, the damage multiplier and the worth of the pickups. Contact
 * with the player is handled apart from hits, in OnTriggerEnter.
 */
#include "game/runner/ending/breakable_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/ui/text/text.h"
#include "framework/pool/vfx_controller.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/game_config.h"

namespace game {

namespace {

constexpr float KickBackDistance = 2;
constexpr Vec3 HitPunch{0.1f};
constexpr float PunchTime = 0.15f;
constexpr float CountTime = 0.1f;
constexpr float ShrinkTime = 0.15f;
constexpr Vec3 BurstOffset{0, 2, 0};

}  // namespace

void BreakableBehaviour::Describe(Type<BreakableBehaviour>& type) {
    type.Field("collider", &BreakableBehaviour::collider, ".")
        .Required("meshRoot", &BreakableBehaviour::meshRoot)
        .Required("textDisplay", &BreakableBehaviour::textDisplay)
        .Field("collectibleMoney", &BreakableBehaviour::collectibleMoney)
        .Field("selfInitialized", &BreakableBehaviour::selfInitialized)
        .Field("failOnContact", &BreakableBehaviour::failOnContact)
        .Field("audioSource", &BreakableBehaviour::audioSource, ".")
        .Field("breakSound", &BreakableBehaviour::breakSound)
        .Field("health", &BreakableBehaviour::health);
}

float BreakableBehaviour::GetEndBlockDamageMultiplier(int level) {
    const std::map<int, float>& boosts = GameConfig::PowerBoostLevelDict();
    const auto boost = boosts.find(level);
    // A level without an entry gets 1, so hits count at their plain value.
    return boost == boosts.end() ? 1 : boost->second;
}

void BreakableBehaviour::OnStart() {
    // Left unset, the flag keeps this from overwriting a number that was given from outside.
    if (selfInitialized) Initialize(health);
}

void BreakableBehaviour::Initialize(int no) {
    Initialize(no, EconomyController::GetMoneyLootPrice(), GetEndBlockDamageMultiplier(LevelBehaviour::LevelInPlay()));
}

void BreakableBehaviour::Initialize(int no, int prize, float takenDamageMultiplier) {
    _takenDamageMultiplier = takenDamageMultiplier;
    _broken = false;
    // Break turns the collider off and shrinks the mesh and the text, so the collider and both
    // scales are set back here.
    collider->SetEnabled(true);
    SetNumber(no);
    meshRoot->SetLocalScale(1);
    textDisplay->Object().SetLocalScale(1);
    for (const Ref<CollectibleMoneyBehaviour>& money : collectibleMoney) money->Initialize(prize);
}

void BreakableBehaviour::SetNumber(int no) {
    _no = no;
    Display(no);
}

void BreakableBehaviour::Display(int value) {
    _displayValue = value;
    textDisplay->SetText(std::to_string(value));
}

void BreakableBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> /*sender*/) {
    if (!_broken) OnHit(value);
    // Raised for a hit on a broken block too, with the raw value before the multiplier.
    HitReceived.Raise(value);
}

void BreakableBehaviour::OnHit(float damage) {
    // With 10 left, a multiplier of 1.5 and damage 2, the number becomes 7. Rounding happens at
    // each hit, so fractions are not carried over to the next.
    _no = RoundToInt(float(_no) - _takenDamageMultiplier * damage);
    Audio::Instance()->Play(audioSource);
    Vibrator::Light();
    // The number can drop below 0 here. Break is virtual, so a derived block adds its own effects,
    // and the animations below are skipped.
    if (_no < 1) return Break();

    tween::Kill(meshRoot);
    // A punch cut short leaves the mesh at some odd scale; without the reset, quick hits would
    // each start from there.
    meshRoot->SetLocalScale(1);
    tween::PunchScale(meshRoot, HitPunch, PunchTime);
    _displayTween.Kill();
    // Counts from what is on screen, not from the previous number. If 10 is dropping to 7 and
    // shows 8 when a hit makes it 5, the count goes from 8 to 5.
    _displayTween = tween::Count(this, _displayValue, _no, CountTime, [this](int value) { Display(value); });
    _displayTween.Ease(Ease::Linear);
}

void BreakableBehaviour::Break() {
    // Set first, so that CanReceiveHit is already false when the pickups and listeners below are
    // called.
    _broken = true;
    // With the collider off, the runner can pass through while the mesh is still shrinking.
    collider->SetEnabled(false);
    for (const Ref<CollectibleMoneyBehaviour>& money : collectibleMoney) money->Activate();

    tween::Kill(meshRoot);
    tween::Scale(meshRoot, 0, ShrinkTime).Ease(Ease::InBack).OnComplete(this, [this] { meshRoot->SetActive(false); });
    // A count still running would write over the 0 set on the next line.
    _displayTween.Kill();
    // Shows 0 even when the last hit took the number below it.
    Display(0);
    tween::Scale(textDisplay->Object(), 0, ShrinkTime).Ease(Ease::InSine);

    Vibrator::Light();
    Audio::Instance()->Play(breakSound);
    VfxController::Play(Vfx::BloodExplosion, Position() + BurstOffset);
    Broken.Raise();
}

void BreakableBehaviour::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBehaviour> player = other.Object().Get<PlayerBehaviour>();
    // Other objects are ignored, and so is the player when failOnContact is off.
    if (!player || !failOnContact) return;
    // The false marks the level as lost; the player is then pushed back from the block.
    SceneController::Instance()->CurrentLevel()->CompleteLevel(false,
                                                               LevelBehaviour::LevelCompletionTypes::HittingBreakable);
    player->KickBack(KickBackDistance, false);
}

}  // namespace game
