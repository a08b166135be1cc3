#include "framework/services/floating_text.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/ui.h"

namespace framework {
namespace {

constexpr int InitialElements = 10;
constexpr float SwollenScale = 1.2f;
constexpr float ShakeStrength = 0.1f;
constexpr int ShakeVibrato = 1;
constexpr float ShakeRandomness = 45;
constexpr Ease FadeEase = Ease::InCubic;  ///< Stays solid long enough to be read.

}  // namespace

void FloatingTextBehaviour::Describe(Type<FloatingTextBehaviour>& type) {
    type.Required("textField", &FloatingTextBehaviour::_textField)
        .Required("iconImage", &FloatingTextBehaviour::iconImage)
        .Field("textRectTransform", &FloatingTextBehaviour::_textRectTransform, ".");
}

void FloatingTextBehaviour::Initialize(const std::string& text, Color textColor, Asset<Sprite> icon, float targetYValue,
                                       float duration, bool lateFade, Action onComplete) {
    iconImage->Object().SetActive(bool(icon));
    iconImage->SetSprite(std::move(icon));
    _textField->Object().SetActive(true);
    _textField->SetText(text);
    _textField->SetColor(textColor);
    Object().SetLocalScale(1);
    _start = _textRectTransform->AnchoredPosition();
    _rise = 0;
    _shake = {};

    Animate(duration, targetYValue, lateFade);
    _sequence.OnComplete(this, [this, onComplete] {
        Hide();
        onComplete();
    });
}

void FloatingTextBehaviour::Dispose() {
    _sequence.Kill();
    Hide();
    Object().SetLocalScale(1);
    _textRectTransform->SetAnchoredPosition({});
    _textField->SetAlpha(1);
    iconImage->SetAlpha(1);
}

void FloatingTextBehaviour::Animate(float duration, float targetYValue, bool lateFade) {
    const float half = duration / 2;
    const float swellStart = lateFade ? duration : 0;
    const float fadeTime = lateFade ? half : duration;
    const auto getShake = [this] { return _shake; };
    const auto setShake = [this](Vec3 shake) { _shake = shake; };

    _sequence.Kill();
    _sequence = tween::MakeSequence(this);
    _sequence.Insert(0, tween::Value(this, 0, targetYValue, duration, [this](float rise) { _rise = rise; }))
        .Insert(swellStart, tween::Scale(Object(), SwollenScale, duration / 4))
        .Insert(swellStart,
                tween::Shake(this, getShake, setShake, Vec3{ShakeStrength}, half, ShakeVibrato, ShakeRandomness))
        .Insert(swellStart, tween::Fade(iconImage, 0, fadeTime).Ease(FadeEase))
        .Insert(duration - fadeTime, tween::Fade(_textField, 0, fadeTime).Ease(FadeEase))
        .OnUpdate(this, &FloatingTextBehaviour::Place);
}

void FloatingTextBehaviour::Place() {
    _textRectTransform->SetAnchoredPosition(_start + Vec2{0, _rise} + Vec2{_shake});

    // A long text over the side of the lane would hang off a narrow screen.
    Vec3 position = Object().Position();
    const float margin = std::min(_textRectTransform->Size().x * Object().Scale().x, Screen::Width()) / 2;
    position.x = std::clamp(position.x, margin, Screen::Width() - margin);
    Object().SetPosition(position);
}

void FloatingTextBehaviour::Hide() {
    _textField->Object().SetActive(false);
    iconImage->Object().SetActive(false);
}

void FloatingTextController::Describe(Type<FloatingTextController>& type) {
    type.Field("respectPointOffset", &FloatingTextController::respectPointOffset)
        .Required("prefab", &FloatingTextController::prefab);
}

void FloatingTextController::PlayAnimation(const std::string& textToBePlayed, Vec3 worldPos, Color textColor,
                                           Asset<Sprite> icon, float duration, float targetYValue, bool lateFade) {
    const Vec2 screenPoint{Camera::Main()->WorldToScreenPoint(worldPos + respectPointOffset)};
    if (_floatingTextPool.empty()) _floatingTextPool.push_back(prefab.Instantiate(Object()));
    const Ref<FloatingTextBehaviour> element = _floatingTextPool.front();
    _floatingTextPool.pop_front();

    const auto takeBack = [this, element] {
        element->Dispose();
        _floatingTextPool.push_back(element);
    };
    element->Object().SetPosition({screenPoint, 0});
    element->Initialize(textToBePlayed, textColor, std::move(icon), targetYValue, duration, lateFade, {this, takeBack});
}

void FloatingTextController::OnCreate() {
    for (int i = 0; i < InitialElements; ++i) _floatingTextPool.push_back(prefab.Instantiate(Object()));
}

void FloatingTextController::OnDestroy() {
    for (const Ref<FloatingTextBehaviour>& element : std::exchange(_floatingTextPool, {})) {
        if (element) element->Dispose();
    }
}

}  // namespace framework
