/*
 * Walks a canvas's objects depth first and hands each visible graphic to a visitor with a brush
 * that carries the state gathered on the way down. Brush, rectangle and squeeze are passed by
 * value, so what one branch changes never reaches its siblings. Held buttons and masks alter only
 * the brush and the squeeze, not the objects. The stencil is the exception: it is shared, so a
 * mask has to undo its own mark after its children.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

template <class T>
const T* Enabled(const SceneObject& object) {
    const T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Scales world space about `center`.
Mat4 ScaleAbout(Vec3 center, float scale) {
    // Maps p to p * scale + center * (1 - scale), which leaves the center in place. With center
    // 100 and scale 0.9, 100 stays and 200 becomes 190.
    return Compose(center * (1 - scale), {}, Vec3{scale});
}

class Walk {
public:
    explicit Walk(const GraphicVisitor& visit) : _visit(visit) {}

    /// `squeeze` is what held buttons above it add to its placement.
    void Enter(const SceneObject& object, Rect rect, Brush brush, Mat4 squeeze) const {
        // An object without a RectTransform uses the rectangle handed down to it.
        if (const auto* own = object.Get<RectTransform>().Get()) rect = own->LocalRect();
        if (const auto* group = object.Get<CanvasGroup>().Get()) brush.alpha *= Clamp01(group->alpha);
        // Leaves out the whole subtree, since alpha only shrinks on the way down and a flattened
        // object flattens its children.
        if (brush.alpha < FaintestAlpha || object.Scale().x == 0 || object.Scale().y == 0) return;
        if (const auto* button = Enabled<Button>(object)) {
            // The scaling is in world space, about the button's own centre. Multiplying on the
            // right applies it before the squeeze of buttons further up, so nested ones combine.
            squeeze = squeeze * ScaleAbout(object.ToWorld({rect.Center(), 0}), button->ShownScale());
            brush.greyed |= button->greyWhenDisabled && !button->interactable;
        }
        brush.matrix = squeeze * object.Matrix();

        const Mask* mask = Enabled<Mask>(object);
        // The object's own graphics come before its clip and its stencil, so neither cuts them.
        if (!mask || mask->showGraphic) ShowGraphics(object, rect, brush);
        if (brush.onScreen && Enabled<ScrollView>(object)) Clip(brush.paint, rect.Projected(brush.matrix));
        if (mask) {
            // Push goes out with the outer stencilValue n; the children and the Pop get n + 1.
            // Masks can therefore nest, as long as each Push is matched by its Pop.
            WriteStencil(object, rect, brush, Stencil::Push);
            brush.paint.stencil = Stencil::Inside;
            ++brush.paint.stencilValue;
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = object.Child(i);
            // IsActiveSelf is enough, because an inactive parent has already ended the walk above.
            // A child with a canvas is left to that canvas's own walk.
            if (child.IsActiveSelf() && !child.Get<Canvas>()) Enter(child, rect, brush, squeeze);
        }
        if (mask) WriteStencil(object, rect, brush, Stencil::Pop);
    }

private:
    static void Clip(Paint& paint, const Rect& area) {
        const Rect clip = area.Intersection({paint.clipMin, paint.clipMax});
        paint.clipped = true;
        paint.clipMin = clip.min;
        // If the areas do not meet, the intersection may end before it begins; a clip from 300 to
        // 200 becomes 300 to 300, which is empty rather than inverted.
        paint.clipMax = glm::max(clip.min, clip.max);
    }

    void ShowGraphics(const SceneObject& object, const Rect& rect, const Brush& brush) const {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
            if (!graphic || !graphic->IsEnabled() || graphic->color.a < FaintestAlpha) continue;
            if (brush.onScreen) {
                // Culls by the painted area, which the graphic derives from its rectangle and may
                // differ from it.
                const Rect area = graphic->PaintedArea(rect).Projected(brush.matrix);
                if (area.Intersection({brush.paint.clipMin, brush.paint.clipMax}).IsEmpty()) continue;
            }
            // A copy for each graphic, so its blend mode and inverted stencil do not carry over to
            // the next one.
            Brush own = brush;
            if (graphic->additive) own.paint.blend = Blend::Additive;
            if (graphic->InvertsMask() && own.paint.stencil == Stencil::Inside) own.paint.stencil = Stencil::Outside;
            _visit(*graphic, rect, own);
        }
    }

    void WriteStencil(const SceneObject& object, const Rect& rect, Brush brush, Stencil operation) const {
        brush.paint.stencil = operation;
        // A fading mask still cuts with its full shape.
        brush.alpha = 1;
        const Graphic* shape = Enabled<Graphic>(object);
        _visit(shape ? *shape : _plainRectangle, rect, brush);
    }

    const GraphicVisitor& _visit;
    const Image _plainRectangle{};
};

}  // namespace

void WalkCanvas(const Canvas& canvas, Brush brush, const GraphicVisitor& visit) {
    const SceneObject& root = canvas.Object();
    // Starts at the parent, because Enter multiplies in the root's own group. Of what lies above a
    // nested canvas, only this alpha reaches it; clips, masks and squeezes start afresh.
    if (const Ref<SceneObject> parent = root.Parent()) brush.alpha *= CanvasGroup::AlphaOf(*parent);
    brush.paint.clipMax = Screen::Size();
    Walk{visit}.Enter(root, RectTransform::Of(root), brush, Mat4{1});
}

}  // namespace engine
