/*
 * Decides who paints a graphic. Without a `Canvas` among its parents it registers as a `Drawable`
 * and paints itself through `Draw`; under one, `Draw` returns at once and the pointer search is
 * told of the object instead. The choice is made on enabling and again at each change of parent,
 * and `_inWorld` holds it.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/assets/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("additive", &Graphic::additive)
        .Field("onTop", &Graphic::onTop)
        .Field("billboard", &Graphic::billboard)
        .Field("sortingOrder", &Graphic::sortingOrder);
}

Bounds Graphic::WorldBounds() const {
    return PaintedArea(RectTransform::Of(Object())).Transformed(Object().Matrix());
}

void Graphic::Draw(Painter& painter, const Viewpoint& viewpoint) const {
    // One that has moved onto a canvas stays on the cameras' list for as long as it is enabled.
    if (!_inWorld) return;
    Brush brush;
    brush.painter = &painter;
    brush.paint.onTop = onTop;
    brush.paint.blend = additive ? Blend::Additive : Blend::Alpha;
    brush.alpha = CanvasGroup::AlphaOf(Object());
    // A billboard keeps its position and scale but takes its rotation from the camera. `onScreen`
    // stays false in this brush, so `Pixel` gives 0.
    brush.matrix = billboard
                       ? Compose(Object().Position(), LookRotation(viewpoint.forward, viewpoint.up), Object().Scale())
                       : Object().Matrix();
    if (color.a * brush.alpha >= FaintestAlpha) PaintIn(RectTransform::Of(Object()), brush);
}

// The base's `OnEnable` is not called here, because `SetInWorld` does so just for a graphic
// without a canvas.
void Graphic::OnEnable() {
    OnParentChanged();
}

void Graphic::OnDisable() {
    SetInWorld(false);
}

void Graphic::OnParentChanged() {
    SetInWorld(!Object().GetInParents<Canvas>());
    if (!_inWorld) EventSystem::Consider(Object());
}

void Graphic::SetInWorld(bool inWorld) {
    _inWorld = inWorld;
    if (inWorld) Drawable::OnEnable();
}

}  // namespace engine
