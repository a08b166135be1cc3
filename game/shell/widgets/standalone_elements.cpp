/*
 * Holds elements that run by themselves once their component callbacks arrive. The loading screen
 * plays one sequence from its start, and the start button waits for a click. Both end by
 * deactivating their own object, which happens only when their last tween completes.
 */
#include "game/shell/widgets/standalone_elements.h"

#include "engine/ui/ui.h"

namespace game {

namespace {

constexpr float FillTime = 1.5f;
constexpr float FadeTime = 0.5f;
constexpr float ShrinkTime = 0.25f;

}  // namespace

void LoadingScreenElement::Describe(Type<LoadingScreenElement>& type) {
    type.Field("canvasGroup", &LoadingScreenElement::canvasGroup, ".")
        .Required("rectTransform", &LoadingScreenElement::rectTransform);
}

void LoadingScreenElement::OnStart() {
    // Has to be read before the width is set to 0, since the authored width is the target of the
    // growth.
    const float fullWidth = rectTransform->Width();
    const auto setWidth = [this](float width) { rectTransform->SetWidth(width); };
    setWidth(0);
    // The steps run one after the other: 1.5 s of growth, then 0.5 s of fading, so the object
    // deactivates after 2 s.
    tween::MakeSequence(this)
        .Append(tween::Value(this, 0, fullWidth, FillTime, setWidth).Ease(Ease::Linear))
        .Append(tween::Fade(canvasGroup, 0, FadeTime).Ease(Ease::Linear))
        .OnComplete(this, [this] { Object().SetActive(false); });
}

void StartGameButtonElement::Describe(Type<StartGameButtonElement>& type) {
    type.Field("button", &StartGameButtonElement::button, ".");
}

void StartGameButtonElement::OnCreate() {
    Object().SetLocalScale(0);
    button->Clicked.Subscribe(this, &StartGameButtonElement::Shrink);
}

void StartGameButtonElement::Shrink() {
    // A reveal may still be scaling the object up when the click comes, and both tweens would then
    // write the same scale.
    tween::Kill(Object());
    tween::Scale(Object(), 0, ShrinkTime).Ease(Ease::OutSine).OnComplete(this, [this] { Object().SetActive(false); });
}

void SoftCurrencyIndicatorElement::Describe(Type<SoftCurrencyIndicatorElement>& type) {
    type.Field("text", &SoftCurrencyIndicatorElement::text);
}

}  // namespace game
