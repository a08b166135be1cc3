#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text_style.h"

namespace engine {

/// One weight of the game's typeface. Lengths are in font sizes. Glyphs are drawn into a distance field when first
/// asked for, so one picture serves every size and outline; measuring draws nothing.
class Font {
public:
    /// Field pixels to a font size.
    static constexpr int FieldEm = 64;
    /// How far the field reaches to each side of a glyph's rim; a glyph's quad reaches that far beyond its ink.
    static constexpr float Spread = 14.f / FieldEm;

    struct Glyph {
        Rect quad;  ///< From the pen's position on the baseline. Empty for a space.
        Rect uv;
    };

    /// The current world's. Throws when the typeface is not installed.
    static Font& Get(FontWeight weight);

    explicit Font(FontWeight weight);
    ~Font();

    float CapHeight() const { return _capHeight; }
    float Advance(char32_t character);
    const Glyph& GlyphOf(char32_t character);
    const Texture& Field() const { return _field; }

private:
    struct Face;

    Glyph Rasterise(char32_t character);

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Texture _field;
    int _shelfX = 0, _shelfTop = 0, _shelfBottom = 0;  ///< Where the next glyph goes in the field.
};

}  // namespace engine
