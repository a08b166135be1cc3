#pragma once

#include <cmath>

#include "engine/scene/component.h"

namespace engine {

/// Base of the components that size their own rectangle or arrange their children's. One runs in the layout phase of
/// a frame in which something it depends on has changed, and costs nothing otherwise.
class Layout : public Component {
public:
    /// Marks the layouts on `object` to be run.
    static void Invalidate(const SceneObject& object);
    /// Runs the marked layouts now, for code that needs positions before the frame ends.
    static void Flush();

protected:
    virtual void Arrange() = 0;
    void OnEnable() override;

private:
    friend class LayoutQueue;

    bool _queued = false;
};

/// Says how the layout of its parent treats an object.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    float MinHeight() const { return minHeight; }
    /// The least room that it takes in a column or a list.
    void SetMinHeight(float height);

    float flex = 0;       ///< Above 0 it takes that share of the room that is left in a row or column.
    bool ignore = false;  ///< The layout leaves it where it is.

private:
    float minHeight = 0;
};

/// Sizes its rectangle to the `Text` on the same object.
class FitText : public Layout {
public:
    static void Describe(Type<FitText>& type);

    /// A wider text shrinks.
    void LimitWidth(float widest);

private:
    void Arrange() override;

    bool width = true;  ///< When false the width stays, and a wrapping text breaks at it.
    bool height = false;
    float _widest = HUGE_VALF;
};

/// Scales its object down evenly, never up, so that a drawing `width` units wide fits the width of its rectangle: for
/// a piece that cannot be laid out again, such as a dial whose marks and needle stand at fixed angles, on a narrow
/// screen. Stretch the rectangle across its parent, less the margins that the drawing should keep.
class ScaleToFit : public Layout {
public:
    static void Describe(Type<ScaleToFit>& type);

private:
    void Arrange() override;

    float width = 0;
};

}  // namespace engine
