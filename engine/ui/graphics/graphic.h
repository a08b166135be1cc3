#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/rect.h"

namespace engine {

struct Brush;

/// Base of what is painted in an object's rectangle: by the canvas above it or, without one, by the cameras, flat in
/// the object's xy plane and readable when looking along its z.
class Graphic : public Drawable {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Paints it in `rect`, in the object's own space.
    virtual void PaintIn(const Rect& rect, const Brush& brush) const = 0;
    /// The part of `rect`, or the area around it, that it paints.
    virtual Rect PaintedArea(const Rect& rect) const { return rect; }
    /// True for one that shows outside the mask above it, and not inside.
    virtual bool InvertsMask() const { return false; }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter, const Viewpoint& viewpoint) const override;

    Color color;
    bool raycastTarget = false;  ///< It stops the pointer, however clear its colour. Controls do so anyway.
    bool additive = false;
    bool onTop = false;      ///< Without a canvas: nothing hides it.
    bool billboard = false;  ///< Without a canvas: it faces the camera.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    void SetInWorld(bool inWorld);

    bool _inWorld = false;
};

}  // namespace engine
