/*
 * Builds tweens for UI components: each function pairs a getter with a setter and hands both to
 * `To` with the end value and the duration. `Property` does this for values behind a pair of
 * member functions; the others write their own lambdas.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/ui.h"

namespace engine::tween {
namespace {

/// Tweens what a pair of member functions reads and writes.
template <class Owner, class Value>
Tween Property(Target target, Ref<Owner> owner, Value (Owner::*get)() const, void (Owner::*set)(Value), Value to,
               float duration) {
    // Both lambdas hold copies of the `Ref` and the member pointers, since this call's parameters
    // are gone by the time the tween runs.
    const Getter<Value> getter = [owner, get] { return (*owner.*get)(); };
    const Setter<Value> setter = [owner, set](Value value) { (*owner.*set)(value); };
    return To(target, getter, setter, to, duration);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    const Getter<float> get = [group] { return group->alpha; };
    const Setter<float> set = [group](float value) { group->alpha = value; };
    return To(*group, get, set, alpha, duration);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) {
    return Property(*graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tint(Ref<Graphic> graphic, Color color, float duration) {
    return Property(*graphic, graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween FillAmount(Ref<Image> image, float amount, float duration) {
    return Property(*image, image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

// Runs on the size that was set, not on the one shown after shrinking, and each step invalidates
// the layout through `SetFontSize`.
Tween FontSize(Ref<Text> text, float size, float duration) {
    return Property(*text, text, &Text::FontSize, &Text::SetFontSize, size, duration);
}

Tween SliderValue(Ref<Slider> slider, float value, float duration) {
    return Property(*slider, slider, &Slider::Value, &Slider::SetValue, value, duration);
}

Tween ScrollOffset(Ref<ScrollView> view, float offset, float duration) {
    // Happens as soon as the tween is made, not at its first step.
    view->StopMovement();
    return Property(*view, view, &ScrollView::Offset, &ScrollView::SetOffset, offset, duration);
}

// The target is the object, not `rect`, so a kill has to name the object to end this tween.
Tween AnchoredPosition(Ref<RectTransform> rect, Vec2 position, float duration) {
    return Property(rect->Object(), rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                    position, duration);
}

Tween AnchoredY(Ref<RectTransform> rect, float y, float duration) {
    const Getter<float> get = [rect] { return rect->AnchoredPosition().y; };
    // Reads x afresh at each step, so whatever else moves the rectangle sideways meanwhile is not
    // undone.
    const Setter<float> set = [rect](float value) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, value}); };
    return To(rect->Object(), get, set, y, duration);
}

Tween Size(Ref<RectTransform> rect, Vec2 size, float duration) {
    return Property(rect->Object(), rect, &RectTransform::Size, &RectTransform::SetSize, size, duration);
}

}  // namespace engine::tween
