#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

/// Where in its parent a rectangle hangs. The `Fill`s stretch: over all of it, along one edge, or through the middle.
ENGINE_ENUM(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillTop,
            FillBottom, FillLeft, FillRight, FillWidth, FillHeight);

/// The part of the parent that `anchor` stands for, in shares of its size from the bottom left.
Rect AnchorShares(Anchor anchor);

/// Gives its object a rectangle that is anchored in the parent's. The object's position is the rectangle's pivot:
/// moving the object in any way moves the rectangle, which keeps that offset from its anchor when the parent resizes.
/// Going from one parent rectangle to another it stays where `SetParent` puts it; coming from outside all rectangles
/// it goes to its anchor.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The rectangle of any object, in its own space. One without a `RectTransform` has its parent's; outside all
    /// rectangles and screen canvases it is empty.
    static Rect Of(const SceneObject& object);
    /// The box around that in world space: screen pixels on a screen canvas.
    static Rect WorldRectOf(const SceneObject& object);
    /// Fits the rectangles on and below `object` to their parents.
    static void Refit(const SceneObject& object);

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Moves it so that its bottom left corner lies at `corner` in the parent's space.
    void SetCorner(Vec2 corner);

    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// Each keeps the anchored position.
    void SetAnchor(Anchor newAnchor);
    void SetAnchors(const Rect& shares);

    Rect LocalRect() const;
    Rect WorldRect() const { return WorldRectOf(Object()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    void EnsurePlaced() const;
    void Place();
    void MoveTo(Vec2 localPosition);
    void InvalidateParentLayout() const;

    Anchor anchor = Anchor::Center;
    std::optional<Vec4> anchors;  ///< In place of `anchor`: left, bottom, right and top, as shares of the parent.
    std::optional<Vec2> pivot;    ///< Unless given, the side or corner that `anchor` names.
    Vec2 position{0};             ///< The first anchored position.
    Vec2 size{0};                 ///< Along a stretched axis it is added to the stretch.
    Vec4 margin{0};               ///< Left, top, right, bottom: taken off the parent before anchoring.
    Vec2 maxSize{0};              ///< 0 is no limit.

    std::optional<Vec2> _anchorPoint;  ///< In the parent's space. Described, so that a copy stays where it was.
    Rect _rect;
    Vec2 _stretch{0};
    Ref<SceneObject> _placedIn;
    bool _inRectangle = false;
    bool _placed = false;
};

}  // namespace engine
