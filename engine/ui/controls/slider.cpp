/*
 * Turns pointer positions into a value and shows that value on the optional fill and handle.
 * Pointer and code both go through `SetValue`, which redraws before it tells the listeners.
 */
#include "engine/ui/controls/slider.h"

#include "engine/assets/describe.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("interactable", &Slider::interactable)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle);
}

void Slider::SetValue(float newValue) {
    // Written so that a NaN fails the comparison and becomes `minValue`.
    newValue = newValue > minValue ? std::min(newValue, maxValue) : minValue;
    if (newValue == value) return;
    value = newValue;
    Show();
    ValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Rect track = RectTransform::WorldRectOf(Object());
    // On a track from 100 to 300 with values 0 to 10, a pointer at 150 gives 2.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

void Slider::Show() {
    if (fill) fill->SetFillAmount(NormalizedValue());
    if (handle) handle->SetAnchors(Rect::Around({NormalizedValue(), 0.5f}, {}));
}

}  // namespace engine
