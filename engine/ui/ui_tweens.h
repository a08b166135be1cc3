#pragma once

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;

namespace tween {

// Each belongs to the component that it is given, so `tween::Kill(group)` ends a fade. A missing component throws.

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color color, float duration);
Tween FillAmount(Ref<Image> image, float amount, float duration);
Tween FontSize(Ref<Text> text, float size, float duration);
Tween SliderValue(Ref<Slider> slider, float value, float duration);
Tween ScrollOffset(Ref<ScrollView> view, float offset, float duration);

// These are placements, and belong to the rectangle's object.

Tween AnchoredPosition(Ref<RectTransform> rect, Vec2 position, float duration);
Tween AnchoredY(Ref<RectTransform> rect, float y, float duration);
Tween Size(Ref<RectTransform> rect, Vec2 size, float duration);

}  // namespace tween
}  // namespace engine
