#include "game/shell/popups/on_off_element.h"

#include "engine/ui/ui.h"

namespace game {

namespace {

constexpr float SlideTime = 0.15f;

}  // namespace

void OnOffElement::Describe(Type<OnOffElement>& type) {
    type.Required("toggleBackground", &OnOffElement::_toggleBackground)
        .Required("toggleHandle", &OnOffElement::_toggleHandle)
        .Required("text", &OnOffElement::_text)
        .Field("onLocalPosX", &OnOffElement::onLocalPosX)
        .Field("offLocalPosX", &OnOffElement::offLocalPosX)
        .Field("toggleActiveColor", &OnOffElement::_toggleActiveColor)
        .Field("toggleDeactiveColor", &OnOffElement::_toggleDeactiveColor)
        .Action("OnToggleClicked", &OnOffElement::OnToggleClicked);
}

void OnOffElement::Initialize(bool isEnabled) {
    _isActive = isEnabled;
    ShowState();
}

void OnOffElement::OnToggleClicked() {
    if (_isInAnimation) return;
    _isInAnimation = true;
    SwitchState();
    ShowState();
}

void OnOffElement::SwitchState() {
    _isActive = !_isActive;
    Toggled.Raise(_isActive);
}

void OnOffElement::ShowState() {
    AnimateBackground(_isActive);
    MoveTheHandle(_isActive, {this, [this] { _isInAnimation = false; }});
}

void OnOffElement::AnimateBackground(bool state) {
    const Color color = state ? _toggleActiveColor : _toggleDeactiveColor;
    tween::Tint(_toggleBackground, color, SlideTime).Ease(Ease::Linear).RealTime();
}

void OnOffElement::MoveTheHandle(bool state, Action onComplete) {
    const auto arrived = [this, state, onComplete] {
        onComplete();
        _text->SetText(state ? "ON" : "OFF");
    };
    tween::LocalMoveX(_toggleHandle, state ? onLocalPosX : offLocalPosX, SlideTime)
        .RealTime()
        .OnComplete(this, arrived);
}

}  // namespace game
