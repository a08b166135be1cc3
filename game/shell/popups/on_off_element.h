#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A sliding switch ("widgets/switch"). It moves on real time.
class OnOffElement : public Component {
public:
    static void Describe(Type<OnOffElement>& type);

    /// Slides to that state without raising `Toggled`.
    void Initialize(bool isEnabled);
    /// Ignored while the knob moves from an earlier click.
    void OnToggleClicked();
    /// Flips the state and raises `Toggled`, without showing it.
    void SwitchState();

    void AnimateBackground(bool state);
    void MoveTheHandle(bool state, Action onComplete = {});

    Event<bool> Toggled;

private:
    void ShowState();

    Ref<Image> _toggleBackground;
    Ref<SceneObject> _toggleHandle;
    Ref<Text> _text;
    float onLocalPosX = 0;
    float offLocalPosX = 0;
    Color _toggleActiveColor;
    Color _toggleDeactiveColor;

    bool _isInAnimation = false;
    bool _isActive = false;
};

}  // namespace game
