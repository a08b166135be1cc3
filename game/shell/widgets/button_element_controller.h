#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/pointer.h"
#include "engine/ui/controls/tap_only_press.h"
#include "framework/events/subject.h"
#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonElementView;

struct ButtonElementModel {
    Subject<std::string> Text;
    Subject<bool> Pressed;
    Subject<bool> Interactable;
    bool Hovering = false;
};

/// A button whose top sinks under the finger, and clicks as it starts to rise ("widgets/pressable"). One that is
/// `tapOnly` clicks only on a tap, so that a swipe that starts on it or leaves it does nothing. It sits in its owner's
/// template, and does nothing until the owner has made it interactable and opened it:
///
///     button->Connect({this, &Shop::Close});
///     button->Open();
class ButtonElementController : public framework::UiController<ButtonElementView, ButtonElementModel>,
                                public IPointerHandler {
public:
    static void Describe(Type<ButtonElementController>& type);

    void Initialize() override;
    /// Initialises it, which hides it until `Open`, gives it its handler and makes it interactable.
    void Connect(Action onClicked);
    /// Disposes it, clears its handler and makes it not interactable.
    void Disconnect();
    void SetInteractable(bool interactable) { Model().Interactable.SetValue(interactable); }
    bool IsInteractable() const override { return Model().Interactable.Value() && IsOpen(); }

    /// Clicks without moving.
    void PerformClick() { OnClicked(); }
    bool ShouldShowTextArea() const;

    void OnPointerEnter(const PointerEvent&) override { Model().Hovering = true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    /// Whether the rise that follows the last press clicks.
    bool IsClickDue() const { return !tapOnly || _wasTap; }

    Action OnClicked;
    bool tapOnly = false;  ///< For what spends money, a ticket or an ad.

private:
    void LetGo(bool onIt);

    std::string text;  ///< The first label; when empty, the label keeps its authored text.
    TapOnlyPress _press;
    bool _wasTap = false;  ///< The last press.
};

/// Moves and colours the button. A tap of any length sinks it fully before it clicks.
class ButtonElementView : public UiView<ButtonElementController> {
public:
    static void Describe(Type<ButtonElementView>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

    bool HasTextReference() const { return bool(text); }

private:
    void Bind() override;
    void Unbind() override;

    void TextSubscription(bool isFirstCall, const std::string& value);
    void PressedSubscription(bool isPressed);
    void InteractableSubscription(bool isInteractable);
    void AnimatePressDown();
    void AnimateRelease();
    /// Returns the move of the surface itself.
    Tween MoveTo(const SceneObject& marker, float duration);
    std::vector<Ref<SceneObject>> MovingPieces() const;

    Ref<AudioSource> audioSource;
    bool scaleAnim = false;  ///< Opening and closing scale the content, on game time.
    float scaleAnimDuration = 0.2f;
    float pressDuration = 0.05f;
    float releaseDuration = 0.08f;
    Ref<Image> surface;
    std::vector<Ref<SceneObject>> subSurfaces;
    Ref<SceneObject> rest;
    Ref<SceneObject> pressed;
    Ref<Text> text;
    bool bypassTimeScale = false;  ///< It sinks and rises on real time.
    Ref<Image> surfaceImage;
    Ref<Image> shadowImage;
    Color interactableSurfaceColor;
    Color interactableShadowColor;
    Color uninteractableSurfaceColor;
    Color uninteractableShadowColor;

    bool _pressed = false;  ///< From the end of a sink to the end of the next rise.
    bool _animating = false;
    bool _interactable = false;
};

/// While enabled, colours two images by whether a button is interactable.
class ButtonElementStateIndicator : public Component {
public:
    static void Describe(Type<ButtonElementStateIndicator>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> imgBase;
    Ref<Image> imgSurface;
    Ref<ButtonElementController> controller;
    Color activeBaseColor;
    Color activeSurfaceColor;
    Color inactiveBaseColor;
    Color inactiveSurfaceColor;

    Color _defaultBaseColor;
    Color _defaultSurfaceColor;
};

}  // namespace game
