/*
 * Shows a pulsing hand and spot at each given point, using copies of a template. `Animate`
 * destroys the copies of the last showing, lets the base start its wait and then builds new ones.
 * `OnFinish` ends the wait and kills their tweens, but the copies themselves remain until the next
 * showing.
 */
#include "game/shell/tutorial/hint_tutorial.h"

#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr float PulseTime = 0.9f;
constexpr float PointScale = 1.5f;
constexpr float HandScale = 0.8f;

void Pulse(Ref<SceneObject> object, float factor, float duration) {
    // The target is relative to the scale at the time of the call, so the object must be at its
    // resting scale by then.
    tween::Scale(object, object->LocalScale() * factor, duration)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace

void HintElement::Describe(Type<HintElement>& type) {
    type.Field("handImage", &HintElement::handImage, "Hand")
        .Field("pointImage", &HintElement::pointImage, "Point")
        .Field("initialScale", &HintElement::_initialScale);
}

void HintElement::Init(bool animateHand, bool animatePoint, float speedMultiplier) {
    // Set before `Pulse` reads it: from a scale of 1 the spot swells to 1.5 and returns.
    pointImage->SetLocalScale(_initialScale);
    if (animatePoint) Pulse(pointImage, PointScale, PulseTime / speedMultiplier);
    if (animateHand) Pulse(handImage, HandScale, PulseTime / speedMultiplier);
}

void HintElement::Dispose() {
    tween::Kill(pointImage);
    tween::Kill(handImage);
}

void HintTutorial::Describe(Type<HintTutorial>& type) {
    type.Base<TutorialBase>().Required("hintTemplate", &HintTutorial::hintTemplate);
}

void HintTutorial::Animate(const TutorialParams& tutorialParams) {
    // The hints of an earlier showing would reappear with the object.
    for (const auto& hint : std::exchange(hints, {})) hint->Object().Destroy();
    TutorialBase::Animate(tutorialParams);
    if (const auto* hintParams = dynamic_cast<const HintTutorialParams*>(&tutorialParams)) {
        Init(*hintParams);
    } else {
        // The base has already started its wait, so finishing here still hides the object and runs
        // the caller's `OnComplete`.
        OnFinish();
    }
}

void HintTutorial::Init(const HintTutorialParams& hintParams) {
    for (const Vec3& point : hintParams.hintScreenPoints) {
        const Ref<HintElement> hint = hintTemplate.Instantiate(Object());
        // Each copy goes in front of the earlier children in the order, so three points end up as
        // third, second, first.
        hint->Object().SetSiblingIndex(0);
        hint->Object().SetLocalPosition(point);
        hint->Init(true, true, hintParams.animSpeedMultiplier);
        hints.push_back(hint);
    }
}

void HintTutorial::OnFinish() {
    TutorialBase::OnFinish();
    // The pulses loop forever and `ClearTweens` does nothing in this class, so they are killed
    // here.
    for (const auto& hint : hints) hint->Dispose();
}

}  // namespace game
