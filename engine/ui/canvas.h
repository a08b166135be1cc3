#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/rect.h"

namespace engine {

/// The root of a tree of rectangles and graphics, which are drawn parents first and in sibling order.
///
/// A screen canvas covers the screen, wherever its parent stands, and is `ReferenceHeight` units high; the world
/// position of anything on it is a screen point. A canvas below another only gives its tree a `sortingOrder` of its
/// own. A world canvas is drawn by the cameras where it stands, and takes no pointer events.
class Canvas : public Drawable {
public:
    static constexpr float ReferenceHeight = 1280;

    static void Describe(Type<Canvas>& type);

    /// Screen pixels to a unit of a screen canvas.
    static float ScaleFactor();
    /// The screen in those units.
    static Vec2 ScreenSize();
    /// The enabled screen canvases, nested ones too, in the order they are drawn.
    static std::vector<Ref<Canvas>> AllOnScreen();

    /// A higher order is drawn later and pressed first; equal orders follow the scene's order.
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// True when it, or the outermost canvas above it, is not a world canvas.
    bool IsOnScreen() const;
    /// True for an outermost screen canvas.
    bool CoversScreen() const;

    Bounds WorldBounds() const override;
    void Draw(Painter& painter, const Viewpoint& viewpoint) const override;

    bool world = false;  ///< Set it before the canvas is enabled.
    bool onTop = false;  ///< For a world canvas: nothing hides it.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();

    bool _inWorld = false;
};

/// Whether the screen canvases draw `a` before `b`.
bool IsDrawnBefore(const SceneObject& a, const SceneObject& b);

}  // namespace engine
