/*
 * Paints a sprite or a generated shape and trims it to the fill amount. `PaintIn` first builds the
 * mesh in full, except that a straight bar without a sprite is built at its filled length, and
 * `CutToFill` then removes the rest by straight cuts. Positions and texture coordinates are cut
 * together, so a partly filled sprite is cropped and not squeezed.
 */
#include "engine/ui/graphics/image.h"

#include "engine/assets/describe.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {
namespace {

/// The width at which a sprite is rasterised for the world, where its size on the screen is not known.
constexpr float WorldSpritePixels = 256;

/// Nine quads: the corners keep their size, unless `rect` is too small for them.
void AddSliced(FlatMesh& mesh, const Rect& rect, const Sprite& sprite, Color color) {
    const Vec4 border = sprite.border;
    const Vec2 rim{border.x + border.z, border.y + border.w};
    // Borders of 20 and 20 in a width of 30 give 0.75, so each is drawn 15 wide. One factor serves
    // both axes and keeps the corners in proportion.
    const float shrink = std::min({1.f, rect.Width() / rim.x, rect.Height() / rim.y});
    const Rect middle = rect.Inset(border * shrink);
    const Vec2 native = sprite.NativeSize();
    const float x[] = {rect.min.x, middle.min.x, middle.max.x, rect.max.x};
    const float y[] = {rect.max.y, middle.max.y, middle.min.y, rect.min.y};
    // Taken from the full border, so shrunken corners still show their whole part of the sprite.
    const float u[] = {0, border.x / native.x, 1 - border.z / native.x, 1};
    const float v[] = {0, border.y / native.y, 1 - border.w / native.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            mesh.AddQuad({{x[column], y[row + 1]}, {x[column + 1], y[row]}}, color,
                         {{u[column], v[row]}, {u[column + 1], v[row + 1]}});
        }
    }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("keepAspect", &Image::keepAspect)
        .Field("spriteOnly", &Image::spriteOnly)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillReversed", &Image::fillReversed)
        .Field("fillAmount", &Image::fillAmount)
        .Field("radius", &Image::radius)
        .Field("outline", &Image::outline)
        .Field("outlineColor", &Image::outlineColor)
        .Field("hollow", &Image::hollow)
        .Field("lip", &Image::lip)
        .Field("gradient", &Image::gradient)
        .Field("gloss", &Image::gloss)
        .Field("shadow", &Image::shadow)
        .Field("softness", &Image::softness);
}

void Image::PaintIn(const Rect& rect, const Brush& brush) const {
    if (rect.IsEmpty() || fillAmount <= 0 || (spriteOnly && !sprite)) return;
    FlatMesh mesh;
    Rect shown = rect;
    const Texture* texture = nullptr;
    if (!sprite) {
        // A bar keeps its rounded end as it fills; only one shorter than its own roundness is cut.
        const int axis = fillMethod == FillMethod::Vertical;
        const float roundness = std::min({2 * radius.x, rect.Width(), rect.Height()});
        const bool isBar = fillMethod != FillMethod::Radial && fillAmount < 1;
        // At width 200 and radius 10, a fill of 0.5 builds a bar 100 long with its round end. A
        // fill of 0.05 builds one 20 long, which is later cut to 10.
        const Rect shape = isBar ? FilledPart(rect, std::max(rect.Size()[axis] * fillAmount, roundness)) : rect;
        // In the world the fog thins every part.
        Build(mesh, shape, color, brush.Pixel(), brush.alpha < 1 || !brush.onScreen);
    } else {
        const bool sliced = sprite->border != Vec4{0};
        if (keepAspect && !sliced) shown = FitInside(rect, sprite->NativeSize());
        // Sliced corners keep the sprite's native size, so its native width sets the resolution
        // however far the middle is stretched.
        const float width = sliced ? sprite->NativeSize().x : shown.Width();
        // A width of 100 units at 0.5 units a pixel asks for 200 pixels.
        texture = &sprite->TextureFor(brush.onScreen ? width / brush.Pixel() : WorldSpritePixels);
        if (sliced) {
            AddSliced(mesh, shown, *sprite, color);
        } else {
            mesh.AddQuad(shown, color);
        }
    }
    // Measured on `shown`, so a sprite fitted into a wider rectangle fills across its own width
    // and not across the empty margins.
    if (fillAmount < 1) CutToFill(mesh, shown);
    brush.Fill(std::move(mesh), texture);
}

Rect Image::FilledPart(const Rect& rect, float length) const {
    const int axis = fillMethod == FillMethod::Vertical;
    Rect part = rect;
    if (fillReversed) {
        part.min[axis] = rect.max[axis] - length;
    } else {
        part.max[axis] = rect.min[axis] + length;
    }
    return part;
}

void Image::CutToFill(FlatMesh& mesh, const Rect& rect) const {
    const float way = fillReversed ? -1.f : 1.f;
    if (fillMethod != FillMethod::Radial) {
        const int axis = fillMethod == FillMethod::Vertical;
        const Rect part = FilledPart(rect, rect.Size()[axis] * fillAmount);
        // The normal lies along the fill axis, so just that coordinate of the corner matters.
        return mesh.Cut(fillReversed ? part.min : part.max, axis == 0 ? Vec2{-way, 0} : Vec2{0, -way});
    }
    // The hand sweeps the first half, and then the second.
    const float angle = 2 * Pi * fillAmount;
    // At a fill of 0.25 this is {0, 1}, which keeps the upper part of the right half: the first
    // quarter, clockwise from the top. `way` mirrors it for a reversed fill.
    const Vec2 behindHand{-way * std::cos(angle), std::sin(angle)};
    // Copied before the first cut, which discards the other half. One cut cannot leave more than
    // half a turn, so larger fills join two pieces.
    FlatMesh secondHalf = mesh;
    mesh.Cut(rect.Center(), {way, 0});
    if (fillAmount <= 0.5f) return mesh.Cut(rect.Center(), behindHand);
    secondHalf.Cut(rect.Center(), {-way, 0});
    // At 0.75 `behindHand` is {0, -1}, so the lower left quarter is added to the whole right half.
    secondHalf.Cut(rect.Center(), behindHand);
    mesh.Append(secondHalf);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Image>().Field("size", &SpriteRenderer::size);
}

}  // namespace engine
