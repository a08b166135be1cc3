/*
 * Turns damage on a target into pieces that fly off, and keeps one bubble showing the summed
 * health of a group. At start the group calls Init on its targets, which fills their health, and
 * then subscribes to them. A hit then runs from ReceiveHit through HitReceived to RefreshBubble,
 * on the last hit through Destructed to OnTargetDestructed, and ends in LaunchParts. Before Init
 * the health is 0, so a target refuses hits.
 */
#include "game/runner/targets/exp_targets.h"

#include "engine/particles/ribbon.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/runner/targets/breakable_exp_target_part_behaviour.h"
#include "game/runner/years/year_bar_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/widgets/text_bubble_indicator_behaviour.h"

namespace game {

namespace {

constexpr float LaunchSpeed = 1.25f;
constexpr float ShrinkDelay = 0.25f;
constexpr float ShrinkTime = 0.25f;

}  // namespace

void BreakableExpTargetBehaviour::Describe(Type<BreakableExpTargetBehaviour>& type) {
    type.Required("expToGive", &BreakableExpTargetBehaviour::expToGive)
        .Required("initialHealth", &BreakableExpTargetBehaviour::initialHealth)
        .Required("partTrail", &BreakableExpTargetBehaviour::partTrail)
        .Field("trigger", &BreakableExpTargetBehaviour::trigger, ".")
        .Field("audioSource", &BreakableExpTargetBehaviour::audioSource, ".");
}

void BreakableExpTargetBehaviour::Init(Vec2 targetScreenPos) {
    _targetScreenPos = targetScreenPos;
    _parts = Object().GetAllInChildren<BreakableExpTargetPartBehaviour>();
    _launchedPartCount = 0;
    // The share is cut to a whole number: 10 years over 4 pieces give 2 each. With no pieces the
    // loop body, and with it the division, never runs.
    for (const auto& part : _parts) part->Init(TruncateToInt(expToGive / float(_parts.size())), partTrail);
    _currentHealth = initialHealth;
}

void BreakableExpTargetBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> /*sender*/) {
    if (!CanReceiveHit()) return;
    Audio::Instance()->Play(audioSource);
    Vibrator::Light();
    // Stopping at zero also protects LaunchParts. At -5 of 10 health, 4 pieces would give a keep
    // of -2, and the loop would run past the end of the list.
    _currentHealth = std::max(_currentHealth - value, 0.0f);
    // Raised after the health is lowered, because RefreshBubble reads CurrentHealth rather than
    // the value passed here.
    HitReceived.Raise(value);
    // The check at the top turns away hits on an empty target, so this runs once for each Init.
    // The group's count of destructed targets relies on that.
    if (!CanReceiveHit()) {
        trigger->SetEnabled(false);
        Destructed.Raise(*this);
    }
    LaunchParts();
}

void BreakableExpTargetBehaviour::LaunchParts() {
    const int count = int(_parts.size());
    // Rounding up holds a piece until its full share of health is gone. With 4 pieces and 10
    // health, 8 left keeps 4 and launches none, while 7 left keeps 3 and launches one.
    const int keep = CeilToInt(_currentHealth / initialHealth * float(count));
    while (_launchedPartCount < count - keep) {
        // The index moves on even for a piece that is skipped below, so a missing or non-kinematic
        // one still counts as launched and is not tried again.
        const Ref<BreakableExpTargetPartBehaviour> part = _parts[_launchedPartCount++];
        if (!part || !part->IsKinematic()) continue;
        const Vec3 outwards = Normalized(part->Object().Position() - Object().Position());
        part->Launch(outwards * LaunchSpeed, Vec3{_targetScreenPos, 0});
    }
}

void CollectableExpTargetBehaviour::Describe(Type<CollectableExpTargetBehaviour>& type) {
    type.Required("targets", &CollectableExpTargetBehaviour::targets)
        .Required("targetHolder", &CollectableExpTargetBehaviour::targetHolder)
        .Required("textBubbleIndicatorBehaviour", &CollectableExpTargetBehaviour::textBubbleIndicatorBehaviour);
}

void CollectableExpTargetBehaviour::OnStart() {
    const Vec2 collectionPoint{UiController::Instance()->YearBarController()->GetExpCollectionScreenPos()};
    for (const Ref<BreakableExpTargetBehaviour>& target : targets) {
        target->Init(collectionPoint);
        target->HitReceived.Subscribe(this, &CollectableExpTargetBehaviour::RefreshBubble);
        target->Destructed.Subscribe(this, &CollectableExpTargetBehaviour::OnTargetDestructed);
    }
    textBubbleIndicatorBehaviour->Toggle(true);
    // Needs the Init calls above, which set the health that is summed.
    RefreshBubble();
}

void CollectableExpTargetBehaviour::RefreshBubble() {
    float health = 0;
    for (const Ref<BreakableExpTargetBehaviour>& target : targets) health += target->CurrentHealth();
    textBubbleIndicatorBehaviour->UpdateText(fmt::format("{:.7g}", health), true);
}

void CollectableExpTargetBehaviour::OnTargetDestructed() {
    if (++_destructedTargetCount != targets.size()) return;
    textBubbleIndicatorBehaviour->Toggle(false);
    const Tween shrink = tween::Scale(targetHolder, 0, ShrinkTime).Delay(ShrinkDelay).Ease(Ease::Linear);
    shrink.OnComplete(this, [this] { targetHolder->SetActive(false); });
}

}  // namespace game
