/*
 * Moves a hand image to teach a tap, a drag or a hold. Each `Animate` here first runs the base
 * version, which clears old tweens and starts the wait for completion, then puts the hand in its
 * starting state and gives it an endless tween. The pointer handlers end the showing through
 * `OnFinish`, after which the base's routine hides the object.
 */
#include "game/shell/tutorial/gesture_tutorials.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr float TapScale = 0.8f;
constexpr float TapTime = 0.6f;
constexpr float DragTime = 1;
constexpr float HoldHandScale = 0.9f;
constexpr float HoldPointScale = 1.5f;
constexpr float HoldPressTime = 0.9f;
constexpr float HoldReleaseTime = 0.6f;
constexpr float HoldPause = 0.5f;

}  // namespace

void HandTutorial::Describe(Type<HandTutorial>& type) {
    type.Base<TutorialBase>()
        .Field("HandImage", &HandTutorial::HandImage, "Hand")
        .Field("initialScale", &HandTutorial::_initialScale);
}

void HandTutorial::ClearTweens() {
    tween::Kill(HandImage);
}

void TapTutorial::Animate(const TutorialParams& tutorialParams) {
    HandTutorial::Animate(tutorialParams);
    HandImage->SetLocalScale(_initialScale);
    // Shrinks to 0.8 of the scale and grows back; with a multiplier of 2 each way takes 0.3
    // seconds. The multiplier is a divisor, so it must be above zero.
    tween::Scale(HandImage, _initialScale * TapScale, TapTime / tutorialParams.animSpeedMultiplier)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void TapTutorial::OnPointerDown(const PointerEvent&) {
    // Stopped before the scale is reset, or the running tween would overwrite it.
    ClearTweens();
    OnFinish();
    HandImage->SetLocalScale(_initialScale);
}

void DragTutorial::Describe(Type<DragTutorial>& type) {
    type.Base<HandTutorial>()
        .Required("horizontalPath", &DragTutorial::horizontalPath)
        .Required("verticalPath", &DragTutorial::verticalPath);
}

void DragTutorial::Animate(const TutorialParams& tutorialParams) {
    // A cast to a reference throws `std::bad_cast` on other params, here before the base has shown
    // anything.
    const auto& drag = dynamic_cast<const DragTutorialParams&>(tutorialParams);
    HandTutorial::Animate(drag);

    std::vector<Vec3> points;
    for (const auto& marker : drag.DragDirection == DragDirection::Vertical ? verticalPath : horizontalPath) {
        points.push_back(marker->Position());
    }
    if (drag.Reverse) std::reverse(points.begin(), points.end());
    // Taken after the reversal, so the hand starts at the end the path begins from. `at` throws if
    // the chosen path has no markers.
    HandImage->SetPosition(points.at(0));
    tween::Path(HandImage, std::move(points), DragTime).Ease(Ease::Linear).Loops(Tween::Forever);
}

void HoldTutorial::Describe(Type<HoldTutorial>& type) {
    type.Base<HandTutorial>().Required("holdPoint", &HoldTutorial::holdPoint);
}

void HoldTutorial::Animate(const TutorialParams& tutorialParams) {
    HandTutorial::Animate(tutorialParams);
    HandImage->SetLocalScale(_initialScale);
    holdPoint->SetLocalScale(_initialScale);

    const float press = HoldPressTime / tutorialParams.animSpeedMultiplier;
    const float release = HoldReleaseTime / tutorialParams.animSpeedMultiplier;
    const auto scale = [this](Ref<SceneObject> object, float factor, float duration) {
        return tween::Scale(object, _initialScale * factor, duration).Ease(Ease::Linear);
    };
    // At speed 1 the hand presses from 0 to 0.9 s, the point grows until 1.8, the hand releases
    // from 2.3 to 2.9 and the point shrinks from 2.8 to 3.4. The multiplier shortens the moves but
    // not the pauses.
    tween::MakeSequence(HandImage)
        .Append(scale(HandImage, HoldHandScale, press))
        .Append(scale(holdPoint, HoldPointScale, press))
        .Insert(2 * press + HoldPause, scale(HandImage, 1, release))
        .Insert(2 * press + 2 * HoldPause, scale(holdPoint, 1, release))
        .Loops(Tween::Forever);
}

void HoldTutorial::OnPointerDown(const PointerEvent&) {
    OnFinish();
    HandImage->SetLocalScale(_initialScale);
}

}  // namespace game
