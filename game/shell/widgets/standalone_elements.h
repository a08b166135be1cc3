#pragma once

// Elements that a template can use as they are: no code calls them.

#include "game/prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// A bar that grows to its authored width by itself; then the element fades and deactivates.
class LoadingScreenElement : public Component {
public:
    static void Describe(Type<LoadingScreenElement>& type);

private:
    void OnStart() override;

    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;
};

/// A button that starts scaled to nothing, for its screen to reveal, and shrinks away when clicked.
class StartGameButtonElement : public Component {
public:
    static void Describe(Type<StartGameButtonElement>& type);

private:
    void OnCreate() override;
    void Shrink();

    Ref<Button> button;
};

/// Marks a text as showing the player's money. It has no behaviour.
class SoftCurrencyIndicatorElement : public Component {
public:
    static void Describe(Type<SoftCurrencyIndicatorElement>& type);

    Ref<Text> text;
};

}  // namespace game
