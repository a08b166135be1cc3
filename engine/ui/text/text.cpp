#include "engine/ui/text/text.h"

#include <algorithm>

#include "engine/assets/describe.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/typesetter.h"

namespace engine {
namespace {

constexpr float GlyphEdge = 0.5f;
constexpr float WidestOutline = 0.2f;
/// How far a glyph's rim may lie from where its field says, in font sizes.
constexpr float FieldRoughness = 1.f / Font::FieldEm;
/// In the world the size of a screen pixel is not known here: this is a font size's pixel at about the smallest size
/// that can be read, and smaller text loses at most a little of its smoothing.
constexpr float WorldPixel = 8.f / Font::FieldEm;

}  // namespace

/// The last setting, and what it was made from.
struct Text::Cache {
    std::string text;
    TextStyle style;
    Rect rect;
    TextBlock block;
};

Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("autoSize", &Text::autoSize)
        .Field("minFontSize", &Text::minFontSize)
        .Field("wrap", &Text::wrap)
        .Field("align", &Text::align)
        .Field("verticalAlign", &Text::verticalAlign)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("letterSpacing", &Text::letterSpacing)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadow", &Text::shadow);
}

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    Layout::Invalidate(Object());
}

std::string Text::PlainText() const {
    return RichText::Parse(text, fontSize).plain;
}

void Text::SetFontSize(float size) {
    fontSize = size;
    Layout::Invalidate(Object());
}

float Text::ShownFontSize() const {
    return SetIn(RectTransform::Of(Object())).block.fontSize;
}

Vec2 Text::PreferredSize(float width) const {
    TextStyle full = *this;
    full.autoSize = false;
    return Typeset(RichText::Parse(text, fontSize), full, {{0, 0}, {width, 0}}).area.Size();
}

Rect Text::PaintedArea(const Rect& rect) const {
    return SetIn(rect).block.area;
}

void Text::PaintIn(const Rect& rect, const Brush& brush) const {
    const TextBlock& block = SetIn(rect).block;
    Font& face = Font::Get(font);
    // A glyph's quad reaches as far as the widest outline. Each pass cuts it down to what its own rim reaches, and
    // the smoothing beyond that, so that it shades nothing that it leaves clear. A silhouette over its own shadow
    // reaches down as far as the shadow as well; `shift` is set to how far up it looks for the shadow's glyph.
    const auto letters = [&](float edge, float drop, float shadow, auto&& inkOf, float* shift = nullptr) {
        FlatMesh mesh;
        for (const auto& [character, pen] : block.letters) {
            const Font::Glyph& glyph = face.GlyphOf(character.code);
            if (glyph.quad.IsEmpty()) continue;
            const float size = block.fontSize * character.scale;
            // The shader smooths the rim over about 0.6 of a screen pixel to each side.
            const float pixel = brush.Pixel() > 0 ? brush.Pixel() / size : WorldPixel;
            const float reach = (1 - 2 * edge) * Font::Spread + 0.6f * pixel + FieldRoughness;
            const float cut = std::max(Font::Spread - reach, 0.f);
            const Vec2 uvPerFont = glyph.uv.Size() / glyph.quad.Size();
            Rect uv{glyph.uv.min + uvPerFont * cut, glyph.uv.max - uvPerFont * cut};
            Rect quad = glyph.quad.Inset(cut);
            const float below = shadow * block.fontSize / size;
            quad.min.y -= below;
            uv.max.y += uvPerFont.y * below;  // Rows of the field run downwards.
            if (shift) *shift = uvPerFont.y * below;
            const Rect placed{pen + quad.min * size, pen + quad.max * size};
            mesh.AddQuad(placed.Moved({0, -drop * block.fontSize}), inkOf(character), uv);
        }
        return mesh;
    };
    const auto inkOf = [&](const RichCharacter& character) {
        return character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
    };
    // Fading faster than the face keeps the silhouette from darkening it.
    const auto silhouetteOf = [&](const RichCharacter& character) {
        const float alpha = inkOf(character).a;
        return outlineColor.WithAlpha(outlineColor.a * alpha * alpha * brush.alpha);
    };

    // All outlines lie under all faces, or a letter's outline would bite into its neighbour.
    const float rim = GlyphEdge - std::min(outline, WidestOutline) / (2 * Font::Spread);
    const bool oneScale = std::all_of(block.letters.begin(), block.letters.end(), [&](const TextBlock::Letter& letter) {
        return letter.character.scale == block.letters.front().character.scale;
    });
    if (shadow > 0 && outline > 0 && oneScale) {
        // The shadow and the outline are of one colour, so they are drawn at once.
        GlyphStyle style{rim, rim, outlineColor};
        FlatMesh silhouette = letters(rim, 0, shadow, silhouetteOf, &style.shadowShift);
        brush.FillGlyphs(std::move(silhouette), face.Field(), style);
    } else {
        if (shadow > 0) brush.FillGlyphs(letters(rim, shadow, 0, silhouetteOf), face.Field(), {rim, rim, outlineColor});
        if (outline > 0) brush.FillGlyphs(letters(rim, 0, 0, silhouetteOf), face.Field(), {rim, rim, outlineColor});
    }
    brush.FillGlyphs(letters(GlyphEdge, 0, 0, inkOf), face.Field(), {GlyphEdge, GlyphEdge, outlineColor});
}

const Text::Cache& Text::SetIn(const Rect& rect) const {
    const TextStyle& style = *this;
    if (!_cache || _cache->text != text || _cache->style != style || _cache->rect != rect) {
        _cache =
            std::make_unique<Cache>(Cache{text, style, rect, Typeset(RichText::Parse(text, fontSize), style, rect)});
    }
    return *_cache;
}

}  // namespace engine
