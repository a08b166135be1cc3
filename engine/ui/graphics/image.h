#pragma once

#include "engine/assets/content.h"
#include "engine/core/enum.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/shape_style.h"

namespace engine {

class Sprite;

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// A tinted sprite or, without one, a rounded rectangle in the look of its `ShapeStyle` fields.
class Image : public Graphic, public ShapeStyle {
public:
    static void Describe(Type<Image>& type);

    void SetSprite(Asset<Sprite> newSprite) { sprite = std::move(newSprite); }
    float FillAmount() const { return fillAmount; }
    /// Kept between 0 and 1.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    void PaintIn(const Rect& rect, const Brush& brush) const override;

    Asset<Sprite> sprite;
    bool keepAspect = true;   ///< For a sprite without a border.
    bool spriteOnly = false;  ///< Without a sprite it shows nothing.
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;

private:
    /// The part of `rect` that a straight fill covers when it is `length` long.
    Rect FilledPart(const Rect& rect, float length) const;
    void CutToFill(FlatMesh& mesh, const Rect& rect) const;

    float fillAmount = 1;
};

/// An image that shows only outside the `Mask` above it, so the mask cuts a hole in it. The pointer passes through
/// the mask's rectangle.
class CutoutMaskImage : public Image {
public:
    bool InvertsMask() const override { return true; }
};

/// A sprite in the world, centred on its object.
class SpriteRenderer : public Image {
public:
    static void Describe(Type<SpriteRenderer>& type);

    SpriteRenderer() { spriteOnly = true; }

    void PaintIn(const Rect& rect, const Brush& brush) const override { Image::PaintIn(PaintedArea(rect), brush); }
    Rect PaintedArea(const Rect&) const override { return Rect::Around({}, size); }

    Vec2 size{1};
};

}  // namespace engine
