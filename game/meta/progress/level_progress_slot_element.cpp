/*
 * Switches the fill and arrow pictures of a strip slot, and animates the icon of the reward slot.
 * The endless pulse is held in `_scaleTween` so that `StopPulse` can end it. Both animations call
 * `StopPulse` first, so they start from scale 1.
 */
#include "game/meta/progress/level_progress_slot_element.h"

#include "engine/ui/ui.h"

namespace game {

namespace {

constexpr Color InProgressColor{1, 0.4745098f, 0, 1};
constexpr Color FullColor{0, 1, 0, 1};
constexpr float SwellScale = 2;
constexpr float SwellTime = 0.25f;
// Must stay even: four legs go from 1 to 2 and back, twice, and end at scale 1 after 4 * 0.25 = 1
// s.
constexpr int SwellLegs = 4;
constexpr float PulseScale = 1.25f;
constexpr float PulseTime = 0.5f;

}  // namespace

void LevelProgressSlotElement::Describe(Type<LevelProgressSlotElement>& type) {
    type.Required("fillImage", &LevelProgressSlotElement::fillImage)
        .Field("arrowImage", &LevelProgressSlotElement::arrowImage);
}

void LevelProgressSlotElement::SetEmpty() {
    // The colour is left as it was, since a hidden fill does not show it; the other two states set
    // theirs before showing.
    Show(false, false);
}

void LevelProgressSlotElement::SetInProgress() {
    fillImage->SetColor(InProgressColor);
    Show(true, true);
}

void LevelProgressSlotElement::SetFull() {
    fillImage->SetColor(FullColor);
    Show(true, false);
}

void LevelProgressSlotElement::Show(bool fill, bool arrow) {
    fillImage->Object().SetActive(fill);
    if (arrowImage) arrowImage->Object().SetActive(arrow);
}

void LevelProgressRewardSlotElement::Describe(Type<LevelProgressRewardSlotElement>& type) {
    type.Base<LevelProgressSlotElement>().Required("rewardIcon", &LevelProgressRewardSlotElement::rewardIcon);
}

void LevelProgressRewardSlotElement::SetRewardIcon(Asset<Sprite> sprite) {
    rewardIcon->SetSprite(std::move(sprite));
}

void LevelProgressRewardSlotElement::ScaleUpDown(Action onComplete) {
    StopPulse();
    // Not kept in `_scaleTween`: a reward waits for its end, also if the strip is hidden meanwhile.
    tween::Scale(rewardIcon->Object(), SwellScale, SwellTime)
        .Loops(SwellLegs, LoopType::Yoyo)
        .OnComplete(std::move(onComplete));
}

void LevelProgressRewardSlotElement::ScaleUpDownLoop() {
    StopPulse();
    _scaleTween = tween::Scale(rewardIcon->Object(), PulseScale, PulseTime).Loops(Tween::Forever, LoopType::Yoyo);
}

void LevelProgressRewardSlotElement::StopPulse() {
    _scaleTween.Kill();
    // A pulse can be stopped at any scale between 1 and 1.25, hence the reset.
    rewardIcon->Object().SetLocalScale(1);
}

Ref<Image> LevelProgressRewardSlotElement::GetDuplicateImage() const {
    return rewardIcon->Object().Clone(Object())->Get<Image>();
}

}  // namespace game
