/*
 * Turns pointer events into a sink, a rise and a click. The controller writes Pressed and
 * Interactable to the model; the view subscribes to both and moves its pieces between the
 * `pressed` and `rest` markers. The click is given by the view as the rise begins, and goes back
 * through PerformClick to OnClicked. Two flags, _pressed and _animating, let one movement finish
 * before the next starts, and each completion looks at the model again to catch up with the
 * finger.
 */
#include "game/shell/widgets/button_element_controller.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/services/audio.h"

namespace game {

void ButtonElementController::Describe(Type<ButtonElementController>& type) {
    type.Base<UiController>()
        .Field("text", &ButtonElementController::text)
        .Field("tapOnly", &ButtonElementController::tapOnly);
}

void ButtonElementController::Initialize() {
    UiController::Initialize();
    if (!text.empty()) Model().Text.SetValue(text);
}

void ButtonElementController::Connect(Action onClicked) {
    Initialize();
    OnClicked = std::move(onClicked);
    SetInteractable(true);
}

void ButtonElementController::Disconnect() {
    Dispose();
    OnClicked = {};
    SetInteractable(false);
}

bool ButtonElementController::ShouldShowTextArea() const {
    return View().HasTextReference();
}

void ButtonElementController::OnPointerDown(const PointerEvent&) {
    _press.Down(true);
    Model().Pressed.SetValue(true);
}

void ButtonElementController::OnPointerUp(const PointerEvent&) {
    LetGo(true);
}

void ButtonElementController::OnPointerExit(const PointerEvent&) {
    Model().Hovering = false;
    // A finger that leaves the button lets it rise, and is on its way somewhere else.
    LetGo(false);
}

void ButtonElementController::LetGo(bool onIt) {
    // Settled before Pressed changes, because that change can start the rise, which asks
    // IsClickDue straight away. A pointer up that follows an exit finds Pressed already false and
    // leaves the exit's verdict alone.
    if (Model().Pressed.Value()) _wasTap = _press.Up(onIt);
    Model().Pressed.SetValue(false);
}

void ButtonElementView::Describe(Type<ButtonElementView>& type) {
    using View = ButtonElementView;
    type.Base<UiView>()
        .Field("audioSource", &View::audioSource)
        .Field("scaleAnim", &View::scaleAnim)
        .Field("scaleAnimDuration", &View::scaleAnimDuration)
        .Field("pressDuration", &View::pressDuration)
        .Field("releaseDuration", &View::releaseDuration)
        .Required("surface", &View::surface)
        .Field("subSurfaces", &View::subSurfaces)
        .Required("rest", &View::rest)
        .Required("pressed", &View::pressed)
        .Field("text", &View::text)
        .Field("bypassTimeScale", &View::bypassTimeScale)
        .Field("surfaceImage", &View::surfaceImage)
        .Field("shadowImage", &View::shadowImage)
        .Field("interactableSurfaceColor", &View::interactableSurfaceColor)
        .Field("interactableShadowColor", &View::interactableShadowColor)
        .Field("uninteractableSurfaceColor", &View::uninteractableSurfaceColor)
        .Field("uninteractableShadowColor", &View::uninteractableShadowColor);
}

void ButtonElementView::Initialize() {
    // An owner that is initialised again while the button is open must be able to open it afresh.
    UiView::Close();
    UiView::Initialize();
    // Open grows the content from this zero scale.
    if (scaleAnim) contentRoot->SetLocalScale(0);
}

void ButtonElementView::Open() {
    UiView::Open();
    // A press cut short by closing leaves the pieces wherever their killed tweens had brought
    // them.
    for (const auto& piece : MovingPieces()) piece->SetLocalPosition(rest->LocalPosition());
    if (!scaleAnim) return;
    // Stops a shrink still under way, whose completion would otherwise close the button that has
    // just been opened.
    tween::Kill(contentRoot);
    tween::Scale(contentRoot, 1, scaleAnimDuration).Ease(Ease::OutSine);
}

void ButtonElementView::Close() {
    if (!scaleAnim) return UiView::Close();
    tween::Kill(contentRoot);
    // The base class closes only when the shrink has ended, so the view stays open for
    // scaleAnimDuration longer.
    tween::Scale(contentRoot, 0, scaleAnimDuration).Ease(Ease::InSine).OnComplete(this, [this] { UiView::Close(); });
}

void ButtonElementView::Dispose() {
    UiView::Dispose();
    // A shrink left running would call UiView::Close on a view already disposed of.
    tween::Kill(contentRoot);
}

void ButtonElementView::Bind() {
    Model().Text.Subscribe(this, &ButtonElementView::TextSubscription);
    Model().Pressed.Subscribe(this, &ButtonElementView::PressedSubscription);
    Model().Interactable.Subscribe(this, &ButtonElementView::InteractableSubscription);
}

void ButtonElementView::Unbind() {
    Model().Interactable.Unsubscribe(this);
    Model().Pressed.Unsubscribe(this);
    Model().Text.Unsubscribe(this);

    // A press that the closing cuts short must not click later, when the button is opened again.
    for (const auto& piece : MovingPieces()) tween::Kill(piece);
    // Done after unsubscribing, so that the change does not reach AnimateRelease and click.
    Model().Pressed.SetValue(false);
    // The killed tweens will not complete and reset these, and a leftover flag would block the
    // next press.
    _pressed = _animating = false;
}

void ButtonElementView::TextSubscription(bool isFirstCall, const std::string& value) {
    // An empty value at the moment of subscribing keeps the authored label; an empty value set
    // later does clear it.
    if (text && !(isFirstCall && value.empty())) text->SetText(value);
}

void ButtonElementView::PressedSubscription(bool isPressed) {
    if (!isPressed) {
        AnimateRelease();
    } else if (_interactable) {
        AnimatePressDown();
    }
}

void ButtonElementView::InteractableSubscription(bool isInteractable) {
    // Stored before Pressed is cleared below, so that the rise this may start already sees the
    // button as switched off and does not click.
    _interactable = isInteractable;
    if (surfaceImage) surfaceImage->color = isInteractable ? interactableSurfaceColor : uninteractableSurfaceColor;
    if (shadowImage) shadowImage->color = isInteractable ? interactableShadowColor : uninteractableShadowColor;
    if (!isInteractable) Model().Pressed.SetValue(false);
}

void ButtonElementView::AnimatePressDown() {
    // A press during a rise is not lost if the finger stays down: the rise's completion looks at
    // Pressed again and sinks the button then.
    if (_pressed || _animating) return;
    _animating = true;
    MoveTo(*pressed, pressDuration).OnComplete(this, [this] {
        _pressed = true;
        _animating = false;
        if (audioSource) Audio::Instance()->Play(audioSource);
        // The finger may have left during the sink, when AnimateRelease refused to start. With the
        // default 0.05 s sink, a tap of 0.02 s rises and clicks at 0.05 s. Both flags must be set
        // before this call, or it would refuse again.
        if (!Model().Pressed.Value()) AnimateRelease();
    });
}

void ButtonElementView::AnimateRelease() {
    if (!_pressed || _animating) return;
    _animating = true;
    MoveTo(*rest, releaseDuration).OnComplete(this, [this] {
        _pressed = _animating = false;
        // Sinks again if the finger came back during the rise. If not, this leads to
        // AnimateRelease, which returns because _pressed is now false.
        PressedSubscription(Model().Pressed.Value());
    });
    // A button that was switched off under the finger only rises.
    if (_interactable && Controller().IsClickDue()) Controller().PerformClick();
}

Tween ButtonElementView::MoveTo(const SceneObject& marker, float duration) {
    Tween move;
    for (const auto& piece : MovingPieces()) {
        move = tween::LocalMove(piece, marker.LocalPosition(), duration).Ease(Ease::Linear).RealTime(bypassTimeScale);
    }
    // The tween of the last piece. All pieces move at once for the same time, so one completion
    // handler on it serves for the whole button.
    return move;
}

std::vector<Ref<SceneObject>> ButtonElementView::MovingPieces() const {
    std::vector<Ref<SceneObject>> pieces = subSurfaces;
    // The surface must stay last, since MoveTo returns the last tween. As it is always there, that
    // tween exists even without sub-surfaces.
    pieces.emplace_back(surface->Object());
    return pieces;
}

void ButtonElementStateIndicator::Describe(Type<ButtonElementStateIndicator>& type) {
    using Indicator = ButtonElementStateIndicator;
    type.Required("imgBase", &Indicator::imgBase)
        .Required("imgSurface", &Indicator::imgSurface)
        .Field("controller", &Indicator::controller, ".")
        .Field("activeBaseColor", &Indicator::activeBaseColor)
        .Field("activeSurfaceColor", &Indicator::activeSurfaceColor)
        .Field("inactiveBaseColor", &Indicator::inactiveBaseColor)
        .Field("inactiveSurfaceColor", &Indicator::inactiveSurfaceColor);
}

void ButtonElementStateIndicator::OnCreate() {
    // Read before the first OnEnable recolours the images, so that OnDisable can put the authored
    // colours back.
    _defaultBaseColor = imgBase->color;
    _defaultSurfaceColor = imgSurface->color;
}

void ButtonElementStateIndicator::OnEnable() {
    controller->Model().Interactable.Subscribe(this, [this](bool isInteractable) {
        imgBase->color = isInteractable ? activeBaseColor : inactiveBaseColor;
        imgSurface->color = isInteractable ? activeSurfaceColor : inactiveSurfaceColor;
    });
}

void ButtonElementStateIndicator::OnDisable() {
    // Unsubscribes first, so that no later change of the button can paint over the restored
    // colours.
    controller->Model().Interactable.Unsubscribe(this);
    imgSurface->color = _defaultSurfaceColor;
    imgBase->color = _defaultBaseColor;
}

}  // namespace game
