#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/pointer.h"

namespace engine {

class Image;
class RectTransform;

/// Shows a value as a bar that fills from the left. An interactable one follows the pointer.
class Slider : public Component, public IPointerHandler, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Kept within the range.
    void SetValue(float newValue);
    /// From 0 at the least value to 1 at the greatest.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    bool IsInteractable() const override { return interactable; }
    bool AcceptsDrag() const override { return interactable; }

    Event<float> ValueChanged;

    bool interactable = false;

private:
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Show();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;
    Ref<RectTransform> handle;  ///< Rides across its parent's width.
};

}  // namespace engine
