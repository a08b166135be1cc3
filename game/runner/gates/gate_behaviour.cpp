/*
 * Runs a gate whose number is changed by shots and applied when the runner collects it. Initialize
 * sets the value and redraws the texts and the panel colour; it may run more than once. ReceiveHit
 * goes to the barricade while that stands, and after that reveals a surprise, changes the number
 * and plays the hit feedback. GetCollected works once: it blocks the neighbours in the row,
 * shrinks the gate away, applies the effect through ApplyGateEffect and raises Collected last.
 */
#include "game/runner/gates/gate_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/combat/projectiles/firing.h"
#include "game/runner/gates/gate_barricade_behaviour.h"
#include "game/runner/gates/gate_effects.h"
#include "game/shell/state/runner_config.h"

namespace game {

namespace {

constexpr float PunchSize = 0.1f;
constexpr float PunchTime = 0.1f;
constexpr float FlashTime = 0.16f;
constexpr float VanishTime = 0.25f;
constexpr int PerHitDecimals = 6;
constexpr Color NegativePerHitColor{1, 0, 0, 1};

}  // namespace

void GateBehaviour::Describe(Type<GateBehaviour>& type) {
    type.Field("type", &GateBehaviour::type)
        .Field("no", &GateBehaviour::no)
        .Field("surprise", &GateBehaviour::surprise)
        .Field("randomValue", &GateBehaviour::randomValue)
        .Field("noRange", &GateBehaviour::noRange)
        .Field("valueChangeEnabled", &GateBehaviour::valueChangeEnabled)
        .Field("valueChangePerHit", &GateBehaviour::valueChangePerHit)
        .Field("blocks", &GateBehaviour::blocks)
        .Field("barricadeBehaviour", &GateBehaviour::barricadeBehaviour)
        .Required("root", &GateBehaviour::root)
        .Required("noView", &GateBehaviour::noView)
        .Required("infoView", &GateBehaviour::infoView)
        .Required("valueChangePerHitParent", &GateBehaviour::valueChangePerHitParent)
        .Required("changePerHitText", &GateBehaviour::changePerHitText)
        .Required("green", &GateBehaviour::green)
        .Required("red", &GateBehaviour::red)
        .Required("gray", &GateBehaviour::gray)
        .Required("blue", &GateBehaviour::blue)
        .Required("orange", &GateBehaviour::orange)
        .Field("planeRenderers", &GateBehaviour::planeRenderers)
        .Field("gatePillars", &GateBehaviour::gatePillars)
        .Field("starIcons", &GateBehaviour::starIcons)
        .Field("activeColor", &GateBehaviour::activeColor)
        .Field("deactiveColor", &GateBehaviour::deactiveColor)
        .Field("padlock", &GateBehaviour::padlock)
        .Field("hitFlash", &GateBehaviour::hitFlash)
        .Field("gateLineBoostPS", &GateBehaviour::gateLineBoostPS)
        .Required("hitPs", &GateBehaviour::hitPs)
        .Field("audioSource", &GateBehaviour::audioSource, ".")
        .Field("hitAudio", &GateBehaviour::hitAudio)
        .Field("collectPositiveAudio", &GateBehaviour::collectPositiveAudio)
        .Field("collectNegativeAudio", &GateBehaviour::collectNegativeAudio)
        .Field("collectMoneyAudio", &GateBehaviour::collectMoneyAudio);
}

void GateBehaviour::Initialize(int index) {
    _index = index;
    if (barricadeBehaviour) barricadeBehaviour->Initialize();
    // An integer draw: a range of 2 to 5 gives 2, 3 or 4. It replaces the authored value and has
    // to precede UpdateValueText.
    if (randomValue) no = float(Random::Range(noRange[0], noRange[1]));
    // Reset before the texts and colour are redrawn, because IsHidden reads it. _blocked is left
    // alone, so a lock set through Toggle outlasts this call.
    _surpriseRevealed = false;
    _collected = false;

    UpdateChangePerHitText();
    UpdateValueText();
    UpdateInfoText();
    UpdateGateColor();

    // Unsubscribing first keeps a repeated call from leaving two subscriptions, which would add 2
    // for one upgrade. OnStart makes one such call by itself.
    RunnerConfig::SkillGateUpgradeActivated.Unsubscribe(this);
    if (type == GateType::AbilitySelection) {
        RunnerConfig::SkillGateUpgradeActivated.Subscribe(this, &GateBehaviour::OnSkillGateUpgradeActivated);
    }
}

void GateBehaviour::Dispose() {
    if (barricadeBehaviour) barricadeBehaviour->Dispose();
    tween::Kill(Object());
    RunnerConfig::SkillGateUpgradeActivated.Unsubscribe(this);
}

void GateBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> /*sender*/) {
    if (_collected) return;
    HitReceived.Raise(value);
    // The barricade takes the hit whole, even the one that breaks it; the number and a surprise
    // are untouched until the next hit.
    if (IsBarricaded()) return barricadeBehaviour->ReceiveHit(value);

    _surpriseRevealed = true;
    // A set amount per hit replaces the damage: with 0.5, a hit of 12 adds 0.5; with 0, it adds
    // 12.
    if (valueChangeEnabled) no += valueChangePerHit != 0 ? valueChangePerHit : value;
    UpdateValueText();
    UpdateGateColor();
    ShowHit();
}

Ref<Rigidbody> GateBehaviour::GetRigidbody() const {
    return Object().GetInChildren<Rigidbody>();
}

void GateBehaviour::GetCollected() {
    if (_collected || _blocked || IsBarricaded()) return;
    // Set before anything is played or raised, so a call that comes back here during the effects
    // returns at once.
    _collected = true;

    // Stops a gate that moves along a path, so that it shrinks in place.
    if (const auto path = Object().Get<TweenPath>()) path->Kill();
    for (const Ref<GateBehaviour>& neighbour : blocks) {
        // Blocks collecting only; neighbours still take hits and change their numbers.
        if (neighbour) neighbour->_blocked = true;
    }
    Vanish();
    if (type != GateType::AbilitySelection) PlayCollectSound();
    // The object is still active here, as Vanish has only started its tween. Listeners of
    // Collected can rely on the effect being in place.
    ApplyGateEffect(type, no, Object().Position());
    Collected.Raise();
}

void GateBehaviour::Toggle(bool toggle) {
    for (const Ref<Image>& star : starIcons) star->color = toggle ? activeColor : deactiveColor;
    if (padlock) padlock->SetActive(!toggle);
    // The same flag that a collected neighbour sets, so Toggle(true) lifts that block too.
    _blocked = !toggle;
}

bool GateBehaviour::IsBarricaded() const {
    return barricadeBehaviour && barricadeBehaviour->IsBarricaded();
}

void GateBehaviour::SetCanBeCollected(bool value) {
    _canBeCollected = value;
    UpdateGateColor();
}

void GateBehaviour::OnSkillGateUpgradeActivated() {
    // ApplyGateEffect passes the whole part of this number to the ability selection, so one
    // upgrade raises it by one.
    no += 1;
    UpdateValueText();
    for (const Ref<MeshRenderer>& pillar : gatePillars) pillar->SetMaterial(orange);
}

void GateBehaviour::UpdateChangePerHitText() {
    changePerHitText->SetText(FormatDecimal(valueChangePerHit, PerHitDecimals));
    changePerHitText->color = valueChangePerHit < 0 ? NegativePerHitColor : Color{};
    // With 0 the change depends on the damage of the shot, so there is no fixed amount to show.
    valueChangePerHitParent->SetActive(valueChangeEnabled && valueChangePerHit != 0);
}

void GateBehaviour::UpdateValueText() {
    noView->SetText(IsHidden() ? "?" : GateValueText(no));
}

void GateBehaviour::UpdateInfoText() {
    infoView->SetText(GateLabel(type));
}

void GateBehaviour::UpdateGateColor() {
    // The order decides: a hidden value stays blue even when the gate cannot be collected, and
    // grey hides the sign. 0 counts as green, so a gate at -3 turns green after hits worth 3.
    const Asset<Material>& source = IsHidden() ? blue : !_canBeCollected ? gray : no < 0 ? red : green;
    for (const Ref<MeshRenderer>& panel : planeRenderers) panel->OwnMaterial().color = source->color;
}

void GateBehaviour::ShowHit() {
    // A punch cut short may leave the gate off its size. Killing it and going back to 1 makes
    // rapid hits start from the same scale instead of adding up.
    _scaleTween.Kill();
    Object().SetLocalScale(1);
    _scaleTween = tween::PunchScale(Object(), Vec3{PunchSize}, PunchTime);

    _flashTween.Kill();
    // Fades from the authored alpha of hitFlash to 0; the old fade is killed first so that two do
    // not write the panels' flash in turn.
    _flashTween = tween::Value(this, hitFlash.a, 0, FlashTime, [this](float alpha) {
        for (const Ref<MeshRenderer>& panel : planeRenderers) panel->flash = hitFlash.WithAlpha(alpha);
    });

    hitPs->Play();
    Audio::Instance()->Play(audioSource, hitAudio);
    Vibrator::Light();
}

void GateBehaviour::Vanish() {
    PlayEffect(gateLineBoostPS, Object().Position());
    Vibrator::Light();
    // Only the visible root shrinks. The object itself stays active until the tween ends, and
    // _collected keeps it from taking hits meanwhile.
    tween::Scale(root, 0, VanishTime).Ease(Ease::InBack).OnComplete(this, [this] { Object().SetActive(false); });
}

void GateBehaviour::PlayCollectSound() const {
    const Asset<Sound>& gain = type == GateType::Money ? collectMoneyAudio : collectPositiveAudio;
    // The value picks the sound, so a money gate at or below 0 plays the negative one too.
    Audio::Instance()->Play(no > 0 ? gain : collectNegativeAudio);
}

}  // namespace game
