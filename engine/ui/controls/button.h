#pragma once

#include "engine/assets/bound_action.h"
#include "engine/core/event.h"
#include "engine/ui/controls/pointer.h"
#include "engine/ui/controls/tap_only_press.h"

namespace engine {

/// Clicks when the pointer is pressed and released in its rectangle. While held it is drawn a little smaller, and while
/// it is not interactable it is drawn grey, with all below it; neither touches the objects. One that is `tapOnly`
/// clicks only on a tap: a swipe that passes over it, or starts on it, does nothing.
class Button : public Component, public IPointerHandler {
public:
    static void Describe(Type<Button>& type);

    bool IsInteractable() const override { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Does what a click does, unless it is not interactable.
    void Click();
    /// The scale at which it is drawn now.
    float ShownScale() const;

    Event<> Clicked;  ///< After the bound action.

    bool interactable = true;
    bool greyWhenDisabled = true;
    float pressedScale = 0.93f;
    bool tapOnly = false;  ///< For what spends money, a ticket or an ad.

protected:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
    void OnPointerClick(const PointerEvent&) override;
    void OnEnable() override;
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    BoundAction onClick;
    TapOnlyPress _press;
    bool _held = false;
    double _releasedAt = -1;  ///< Real time.
};

}  // namespace engine
