/*
 * Works out rectangles in their objects' own space and passes changes down the tree. Place does
 * the work: it gets the parent's rectangle through Of, derives the extent and the anchor point,
 * moves the object and, if its rectangle changed, invalidates the layouts and refits the children.
 * Setters for size and anchors store a field and call Place again. Readers go through
 * EnsurePlaced, so a rectangle that is asked for early is placed on demand.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/assets/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

bool CoversScreen(const SceneObject& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    return canvas && canvas->CoversScreen();
}

Rect ScreenRect() {
    return Rect::Around({}, Canvas::ScreenSize());
}

}  // namespace

Rect AnchorShares(Anchor anchor) {
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    // clang-format off
    switch (anchor) {
        case Anchor::Center: break;
        case Anchor::Top: return point(0.5f, 1);
        case Anchor::Bottom: return point(0.5f, 0);
        case Anchor::Left: return point(0, 0.5f);
        case Anchor::Right: return point(1, 0.5f);
        case Anchor::TopLeft: return point(0, 1);
        case Anchor::TopRight: return point(1, 1);
        case Anchor::BottomLeft: return point(0, 0);
        case Anchor::BottomRight: return point(1, 0);
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::FillTop: return {{0, 1}, {1, 1}};
        case Anchor::FillBottom: return {{0, 0}, {1, 0}};
        case Anchor::FillLeft: return {{0, 0}, {0, 1}};
        case Anchor::FillRight: return {{1, 0}, {1, 1}};
        case Anchor::FillWidth: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::FillHeight: return {{0.5f, 0}, {0.5f, 1}};
    }
    // clang-format on
    return point(0.5f, 0.5f);
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchor)
        .Field("anchors", &RectTransform::anchors)
        .Field("pivot", &RectTransform::pivot)
        .Field("position", &RectTransform::position)
        .Field("size", &RectTransform::size)
        .Field("margin", &RectTransform::margin)
        .Field("maxSize", &RectTransform::maxSize)
        .Field("_anchorPoint", &RectTransform::_anchorPoint);
}

Rect RectTransform::Of(const SceneObject& object) {
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        if (const Ref<RectTransform> own = step->Get<RectTransform>()) return own->LocalRect();
        if (CoversScreen(*step)) return ScreenRect();
    }
    return {};
}

Rect RectTransform::WorldRectOf(const SceneObject& object) {
    return Of(object).Projected(object.Matrix());
}

void RectTransform::Refit(const SceneObject& object) {
    if (const Ref<RectTransform> own = object.Get<RectTransform>()) return own->Place();
    // An object without a RectTransform hands its parent's rectangle on, so the search for
    // rectangles to refit continues below it. Place does the same for one that has its own.
    Layout::Invalidate(object);
    for (int i = 0; i < object.ChildCount(); ++i) Refit(object.Child(i));
}

Vec2 RectTransform::AnchoredPosition() const {
    // Comes first because placing can move the object as well as set _anchorPoint.
    EnsurePlaced();
    return Vec2{Object().LocalPosition()} - *_anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 newPosition) {
    EnsurePlaced();
    MoveTo(*_anchorPoint + newPosition);
}

void RectTransform::SetCorner(Vec2 corner) {
    MoveTo(corner - LocalRect().min);
}

void RectTransform::SetSize(Vec2 newSize) {
    if (newSize == Size()) return;
    // Place adds the stretch again: with a stretch of 200, a new width of 150 is stored as -50.
    size = newSize - _stretch;
    Place();
}

void RectTransform::SetAnchor(Anchor newAnchor) {
    anchor = newAnchor;
    anchors.reset();
    Place();
}

void RectTransform::SetAnchors(const Rect& shares) {
    anchors = Vec4{shares.min, shares.max};
    Place();
}

Rect RectTransform::LocalRect() const {
    EnsurePlaced();
    return _rect;
}

void RectTransform::OnEnable() {
    Place();
    // Place tells the parent only when the rectangle changed, but an enabled child matters to its
    // layout even at the same size.
    InvalidateParentLayout();
    EventSystem::Consider(Object());
}

void RectTransform::OnDisable() {
    InvalidateParentLayout();
}

void RectTransform::OnParentChanged() {
    if (Object().Parent() != _placedIn) {
        if (_placedIn) Layout::Invalidate(*_placedIn);
        Place();
    }
    InvalidateParentLayout();
}

void RectTransform::EnsurePlaced() const {
    if (!_placed) const_cast<RectTransform*>(this)->Place();
}

void RectTransform::Place() {
    SceneObject& object = Object();
    Rect rect;
    if (CoversScreen(object)) {
        rect = ScreenRect();
        _anchorPoint = Vec2{object.LocalPosition()};
    } else {
        const Rect parentRect = object.Parent() ? Of(*object.Parent()) : Rect{};
        const Rect room = parentRect.Inset(margin);
        const Rect shares = anchors ? Rect{{anchors->x, anchors->y}, {anchors->z, anchors->w}} : AnchorShares(anchor);
        // For FillTop the shares' centre is (0.5, 1), so the pivot is the middle of the top edge.
        // In a parent 200 wide, a size of (0, 30) then gives (-100, -30) to (100, 0).
        const Vec2 pivotShare = pivot.value_or(anchors ? Vec2{0.5f} : shares.Center());
        _stretch = room.Size() * shares.Size();
        Vec2 extent = glm::max(_stretch + size, Vec2{0});
        for (int axis : {0, 1}) {
            if (maxSize[axis] > 0) extent[axis] = std::min(extent[axis], maxSize[axis]);
        }
        rect = {-extent * pivotShare, extent * (1.f - pivotShare)};

        const Vec2 anchorPoint = room.At(shares.At(pivotShare));
        // The first placement adds the anchor point and position to where the object is; later
        // ones add only the anchor's movement. If the anchor goes from x 100 to 150, the object
        // moves by 50 and keeps its offset.
        const Vec2 shift = _anchorPoint ? anchorPoint - *_anchorPoint : anchorPoint + position;
        _anchorPoint = anchorPoint;
        // Must be read before _inRectangle and _placedIn are updated below.
        const bool changedRectangles = _inRectangle && object.Parent() != _placedIn;
        if (!changedRectangles) MoveTo(Vec2{object.LocalPosition()} + shift);
        _inRectangle = parentRect != Rect{};
    }
    _placedIn = object.Parent();
    // The rectangle is relative to the pivot, so a mere move leaves it equal and the children need
    // no refit.
    if (_placed && rect == _rect) return;

    // Set before the children are refitted: they ask for this rectangle, and EnsurePlaced would
    // otherwise enter Place again.
    _placed = true;
    _rect = rect;
    Layout::Invalidate(object);
    InvalidateParentLayout();
    for (int i = 0; i < object.ChildCount(); ++i) Refit(object.Child(i));
}

void RectTransform::MoveTo(Vec2 localPosition) {
    const Vec3 before = Object().LocalPosition();
    if (Vec2{before} != localPosition) Object().SetLocalPosition({localPosition, before.z});
}

void RectTransform::InvalidateParentLayout() const {
    if (const Ref<SceneObject> parent = Object().Parent()) Layout::Invalidate(*parent);
}

}  // namespace engine
