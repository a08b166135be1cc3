#include "engine/ui/text/text.h"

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
    FlatMesh letters;
    for (const auto& [character, pen] : block.letters) {
        const Font::Glyph& glyph = face.GlyphOf(character.code);
        if (glyph.quad.IsEmpty()) continue;
        const float size = block.fontSize * character.scale;
        const Color ink = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
        letters.AddQuad({pen + glyph.quad.min * size, pen + glyph.quad.max * size}, ink, glyph.uv);
    }

    // All outlines lie under all faces, or a letter's outline would bite into its neighbour.
    const float rim = GlyphEdge - std::min(outline, WidestOutline) / (2 * Font::Spread);
    const auto paintSilhouette = [&](float drop) {
        FlatMesh silhouette = letters;
        for (PaintVertex& vertex : silhouette.vertices) {
            vertex.position.y -= drop * block.fontSize;
            // Fading faster than the face keeps the silhouette from darkening it.
            vertex.color = outlineColor.WithAlpha(outlineColor.a * vertex.color.a * vertex.color.a * brush.alpha);
        }
        brush.FillGlyphs(std::move(silhouette), face.Field(), {rim, rim, outlineColor});
    };
    if (shadow > 0) paintSilhouette(shadow);
    if (outline > 0) paintSilhouette(0);
    brush.FillGlyphs(std::move(letters), face.Field(), {GlyphEdge, GlyphEdge, outlineColor});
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
