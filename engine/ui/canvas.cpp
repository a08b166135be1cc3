/*
 * Sorts canvases into those painted over the scene and those drawn by the cameras, and starts the
 * walk that draws their graphics. On enabling, a canvas either goes to Drawable or joins the list
 * in ScreenLayer, which paints its sorted canvases when the overlay is painted. Outermost screen
 * canvases also follow the screen's size. IsDrawnBefore gives the one order that painting and
 * pointer hits share.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/describe.h"
#include "engine/render/overlay.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

/// Knows the enabled screen canvases and paints them over the scene.
struct ScreenLayer : Entity {
    ScreenLayer() { Overlay::Painting.Subscribe(this, &ScreenLayer::PaintAll); }

    void PaintAll(Painter& painter) {
        Brush brush;
        brush.painter = &painter;
        brush.onScreen = true;
        for (const Ref<Canvas>& canvas : Canvas::AllOnScreen()) {
            Guard(canvas.GetHandle(), [&] { WalkCanvas(*canvas, brush, &Graphic::PaintIn); });
        }
    }

    std::vector<Ref<Canvas>> canvases;
};

PerWorld<ScreenLayer> screenLayer;

std::vector<const SceneObject*> PathFromRoot(const SceneObject& object) {
    std::vector<const SceneObject*> path;
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) path.push_back(step);
    std::reverse(path.begin(), path.end());
    return path;
}

// Compares the paths at the first object where they part, by sibling index. With paths root/a/x
// and root/b, a and b decide. When one path ends first, that object is the ancestor and comes
// first. An object never comes before itself, which std::sort needs of its comparison.
bool ComesFirstInScene(const SceneObject& a, const SceneObject& b) {
    const auto pathA = PathFromRoot(a), pathB = PathFromRoot(b);
    const auto [stepA, stepB] = std::mismatch(pathA.begin(), pathA.end(), pathB.begin(), pathB.end());
    if (stepB == pathB.end()) return false;
    return stepA == pathA.end() || (*stepA)->SiblingIndex() < (*stepB)->SiblingIndex();
}

// Starts at the parent, so that a canvas does not find itself.
Ref<Canvas> CanvasAbove(const Canvas& canvas) {
    const Ref<SceneObject> parent = canvas.Object().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder).Field("world", &Canvas::world).Field("onTop", &Canvas::onTop);
}

float Canvas::ScaleFactor() {
    // The floor of one pixel keeps the factor above zero, as ScreenSize divides by it. A screen
    // 2560 pixels high gives 2, and if it is 1440 wide, ScreenSize is 720 by 1280.
    return std::max(Screen::Height(), 1.f) / ReferenceHeight;
}

Vec2 Canvas::ScreenSize() {
    return {Screen::Width() / ScaleFactor(), ReferenceHeight};
}

std::vector<Ref<Canvas>> Canvas::AllOnScreen() {
    // Sorts a copy, so the list itself stays in the order of enabling, and a canvas enabled or
    // disabled during painting does not upset the caller's loop.
    std::vector<Ref<Canvas>> sorted = screenLayer->canvases;
    std::sort(sorted.begin(), sorted.end(),
              [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return IsDrawnBefore(a->Object(), b->Object()); });
    return sorted;
}

// Asks each canvas up the chain, so a single world canvas takes everything nested below it off the
// screen.
bool Canvas::IsOnScreen() const {
    if (world) return false;
    const Ref<Canvas> above = CanvasAbove(*this);
    return !above || above->IsOnScreen();
}

bool Canvas::CoversScreen() const {
    return !world && !CanvasAbove(*this);
}

Bounds Canvas::WorldBounds() const {
    return RectTransform::Of(Object()).Transformed(Object().Matrix());
}

void Canvas::Draw(Painter& painter, const Viewpoint&) const {
    // Screen canvases are painted by ScreenLayer instead. The brush here keeps onScreen unset, so
    // the walk neither culls nor clips in screen pixels.
    if (!_inWorld) return;
    Brush brush;
    brush.painter = &painter;
    brush.paint.onTop = onTop;
    WalkCanvas(*this, brush, &Graphic::PaintIn);
}

void Canvas::OnEnable() {
    // Settled once for this enabling; Draw and OnDisable go by the stored answer, even if world
    // changes in between.
    _inWorld = !IsOnScreen();
    if (_inWorld) return Drawable::OnEnable();
    screenLayer->canvases.emplace_back(this);
    if (CoversScreen()) {
        Screen::Resized.Subscribe(this, &Canvas::FitScreen);
        FitScreen();
    }
}

void Canvas::OnDisable() {
    if (_inWorld) return;
    std::erase(screenLayer->canvases, Ref<Canvas>{this});
    Screen::Resized.Unsubscribe(this);
}

void Canvas::FitScreen() {
    SceneObject& object = Object();
    object.IgnoreParentPlacement();
    // Places the centre in pixels and scales units to pixels: at 1080 by 1920 the position is
    // (540, 960) and the scale 1.5.
    object.SetLocalPosition({Screen::Size() * 0.5f, 0});
    object.SetLocalRotation({});
    object.SetLocalScale(ScaleFactor());
    RectTransform::Refit(object);
}

bool IsDrawnBefore(const SceneObject& a, const SceneObject& b) {
    const Ref<Canvas> canvasA = a.GetInParents<Canvas>(), canvasB = b.GetInParents<Canvas>();
    // Objects without any canvas also compare equal here. Past this line both canvases are
    // dereferenced, so if only one object has a canvas, the call is invalid.
    if (canvasA == canvasB) return ComesFirstInScene(a, b);
    if (canvasA->sortingOrder != canvasB->sortingOrder) return canvasA->sortingOrder < canvasB->sortingOrder;
    return ComesFirstInScene(canvasA->Object(), canvasB->Object());
}

}  // namespace engine
