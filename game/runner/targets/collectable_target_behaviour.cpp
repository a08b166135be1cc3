/*
 * Keeps a power level that hits raise and time drains, and pays it out as bonus years on
 * collection. Each physics step lowers the power and places the indicator between its two end
 * points to match. The first hit that fills it opens the chest. Collecting does not need full
 * power, and hits after it are ignored.
 */
#include "game/runner/targets/collectable_target_behaviour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/runner/loot/chest_behaviour.h"
#include "game/shell/state/year_item_data.h"

namespace game {

namespace {

constexpr Vec3 ShakeStrength{1};
constexpr float ShakeTime = 0.2f;
constexpr int ShakeVibrato = 1;
constexpr float ShakeRandomness = 45;
constexpr float ShrinkTime = 0.2f;

}  // namespace

void CollectableTargetBehaviour::Describe(Type<CollectableTargetBehaviour>& type) {
    using Self = CollectableTargetBehaviour;
    type.Required("targetTransform", &Self::targetTransform)
        .Required("progressIndicator", &Self::progressIndicator)
        .Required("progressMinPoint", &Self::progressMinPoint)
        .Required("progressMaxPoint", &Self::progressMaxPoint)
        .Field("powerDrainSpeed", &Self::powerDrainSpeed)
        .Field("minPower", &Self::minPower)
        .Field("maxPower", &Self::maxPower)
        .Field("collectablePowerMax", &Self::collectablePowerMax)
        .Field("powerIntervalTexts", &Self::powerIntervalTexts)
        .Field("fillAudioSource", &Self::fillAudioSource, ".")
        .Field("hitSound", &Self::hitSound)
        .Field("collectSound", &Self::collectSound)
        .Required("chest", &Self::chest)
        .Check(&Self::CheckBounds);
}

// GetCollected divides by maxPower, and the clamp in SetCurrentPower needs a lower bound that is
// not above the upper one.
void CollectableTargetBehaviour::CheckBounds() const {
    if (maxPower <= std::max(minPower, 0.0f)) throw std::runtime_error("maxPower must be above 0 and above minPower");
}

void CollectableTargetBehaviour::OnCreate() {
    const int labels = int(powerIntervalTexts.size());
    for (int i = 0; i < labels; ++i) {
        // This is whole-number division: a maxPower of 100 with 5 labels gives 0, 20, 40, 60 and
        // 80, so the maximum itself has no label. With an empty list the loop body never runs, and
        // nothing is divided by zero.
        powerIntervalTexts[i]->SetText(std::to_string(i * (TruncateToInt(maxPower) / labels)));
    }
}

void CollectableTargetBehaviour::SetCurrentPower(float power) {
    _currentPower = std::clamp(power, minPower, maxPower);
}

void CollectableTargetBehaviour::OnPhysicsStep() {
    SetCurrentPower(_currentPower - Time::Step * powerDrainSpeed);
    progressIndicator->SetPosition(
        Lerp(progressMinPoint->Position(), progressMaxPoint->Position(), Clamp01(ProgressRatio())));
}

void CollectableTargetBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> /*sender*/) {
    if (_collected) return;
    PlayHitAnimation();
    // Listeners are called before the power goes up.
    HitReceived.Raise(value);
    SetCurrentPower(_currentPower + value);
    // The flag is set only when the power is full, as && skips the exchange until then. It stays
    // set, so draining and filling again does not call for the lid a second time.
    if (_currentPower >= maxPower && !std::exchange(_rewardGiven, true)) chest->ToggleLid(true);
}

void CollectableTargetBehaviour::PlayHitAnimation() {
    Audio::Instance()->Play(fillAudioSource, hitSound);
    Vibrator::Light();
    tween::Kill(targetTransform);
    // A shake cut short can leave the scale off its normal size, and the next one would start from
    // there.
    targetTransform->SetLocalScale(1);
    tween::ShakeScale(targetTransform, ShakeStrength, ShakeTime, ShakeVibrato, ShakeRandomness);
}

void CollectableTargetBehaviour::GetCollected() {
    if (std::exchange(_collected, true)) return;
    Audio::Instance()->Play(fillAudioSource, collectSound);
    // With a collectablePowerMax of 50, a power of 30 out of 100 pays 15 years; fractions are
    // dropped.
    const int years = TruncateToInt(collectablePowerMax * _currentPower / maxPower);
    YearItemData::SetBonusYears(SaturatingAdd(YearItemData::BonusYears(), years));
    tween::Scale(Object(), 0, ShrinkTime).OnComplete(this, [this] { Object().Destroy(); });
}

void CollectableTargetBehaviour::OnDestroy() {
    fillAudioSource->Stop();
}

}  // namespace game
