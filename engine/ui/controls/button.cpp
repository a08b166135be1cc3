/*
 * Turns pointer events into clicks and a drawn scale, which the canvas walk reads through
 * ShownScale. Pointer clicks and direct calls both end in Click, where interactable is checked.
 */
#include "engine/ui/controls/button.h"

#include "engine/assets/describe.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float RiseTime = 0.12f;

}  // namespace

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("greyWhenDisabled", &Button::greyWhenDisabled)
        .Field("pressedScale", &Button::pressedScale)
        .Field("tapOnly", &Button::tapOnly);
}

void Button::Click() {
    if (!interactable) return;
    onClick();
    Clicked.Raise();
}

void Button::OnPointerDown(const PointerEvent&) {
    SetHeld(interactable);
    _press.Down(true);
}

void Button::OnPointerClick(const PointerEvent&) {
    const bool tap = _press.Up(true);
    if (tapOnly && !tap) return;
    Click();
}

float Button::ShownScale() const {
    // With pressedScale 0.93, a button released 0.06 s ago is halfway through RiseTime and shows
    // 0.965.
    return _held ? pressedScale : Lerp(pressedScale, 1, float(Time::RealNow() - _releasedAt) / RiseTime);
}

void Button::OnEnable() {
    EventSystem::Consider(Object());
}

void Button::SetHeld(bool held) {
    // Notes the time only when a hold really ends, so a further release or a disable does not
    // restart the rise.
    if (_held && !held) _releasedAt = Time::RealNow();
    _held = held;
}

}  // namespace engine
