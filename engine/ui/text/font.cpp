/*
 * Loads a font with FreeType and packs its glyphs as distance fields into one square texture.
 * GlyphOf and Advance fill their caches on first request, and Rasterise draws a glyph at double
 * size, turns its coverage into distances and averages them down into the next free cell. Measures
 * are kept in ems, so they hold for any text size.
 */
#include "engine/ui/text/font.h"

#include <array>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/per_world.h"
#include "engine/ui/text/distance_field.h"

namespace engine {
namespace {

constexpr int FieldSide = 1024;  ///< Holds about two hundred glyphs.
constexpr int Oversampling = 2;
constexpr int Margin = int(Font::Spread * Font::FieldEm);

constexpr const char* FontFolders[] = {"/usr/share/fonts/opentype/league-spartan/", "/usr/share/fonts/OTF/",
                                       "/usr/local/share/fonts/"};

PerWorld<std::array<std::unique_ptr<Font>, 2>> fonts;

}  // namespace

struct Font::Face {
    // Closing the library also frees the face opened from it.
    ~Face() { FT_Done_FreeType(library); }

    /// A blank slot when the face cannot make that glyph.
    const FT_GlyphSlotRec& Load(char32_t character, FT_Int32 flags) const {
        // All zero, so callers see no ink and no advance. Otherwise the result is the face's
        // single slot, which the next Load overwrites.
        static const FT_GlyphSlotRec blank{};
        return FT_Load_Char(face, character, flags) == 0 ? *face->glyph : blank;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font& Font::Get(FontWeight weight) {
    std::unique_ptr<Font>& font = fonts->at(std::size_t(weight));
    if (!font) font = std::make_unique<Font>(weight);
    return *font;
}

Font::Font(FontWeight weight) : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->library) != 0) throw std::runtime_error("FreeType could not start");
    const std::string file = "LeagueSpartan-" + EnumName(weight) + ".otf";
    for (const char* folder : FontFolders) {
        if (FT_New_Face(_face->library, (folder + file).c_str(), 0, &_face->face) == 0) break;
    }
    if (!_face->face) throw std::runtime_error("the font " + file + " is missing: install fonts-league-spartan");
    FT_Set_Pixel_Sizes(_face->face, 0, FieldEm * Oversampling);
    // Unscaled metrics are in font units: 700 of 1000 units per em gives 0.7.
    _capHeight = float(_face->Load('H', FT_LOAD_NO_SCALE).metrics.horiBearingY) / _face->face->units_per_EM;
    // The printable ASCII glyphs are made at once, about 55 ms behind the loading screen, so that the field seldom
    // changes in play: each change sends all of it to the device again, up to 5 ms of a frame without a GPU.
    for (char32_t character = '!'; character <= '~'; ++character) GlyphOf(character);
}

// Defined here because the owning pointer needs the complete Face to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        entry->second = float(_face->Load(character, FT_LOAD_NO_SCALE).metrics.horiAdvance) / _face->face->units_per_EM;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    // Empty results are cached too, so a glyph that found no room is not tried again.
    if (isNew) entry->second = Rasterise(character);
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character) {
    if (_field.Width() == 0) _field = Texture{FieldSide, FieldSide, Texture::Format::Single};
    const FT_GlyphSlotRec& slot = _face->Load(character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    const int inkWidth = int(slot.bitmap.width), inkHeight = int(slot.bitmap.rows);
    if (inkWidth == 0 || inkHeight == 0) return {};

    // The extra pixel holds an odd remainder: 45 ink pixels need 23 cells, as 22 would cover only
    // 44.
    const int width = inkWidth / Oversampling + 1 + 2 * Margin, height = inkHeight / Oversampling + 1 + 2 * Margin;
    // Glyphs stand side by side on shelves. A new shelf starts below the tallest glyph of the last
    // one: at x 1000, a width of 40 would reach 1040 and wraps.
    if (_shelfX + width > FieldSide) {
        _shelfX = 0;
        _shelfTop = _shelfBottom;
    }
    if (_shelfTop + height > FieldSide) return {};

    const int stride = width * Oversampling, pad = Margin * Oversampling;
    std::vector<float> coverage(stride * height * Oversampling);
    for (int y = 0; y < inkHeight; ++y) {
        for (int x = 0; x < inkWidth; ++x) {
            // FreeType's pitch is the distance between rows in bytes, which may exceed the ink's
            // width.
            coverage[(y + pad) * stride + x + pad] = slot.bitmap.buffer[y * slot.bitmap.pitch + x] / 255.f;
        }
    }
    const std::vector<float> distances = SignedDistances(coverage, stride, height * Oversampling);
    const std::span<std::uint8_t> pixels = _field.EditPixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The top left of the 2 by 2 block of fine pixels that becomes one field pixel.
            const float* block = &distances[(y * stride + x) * Oversampling];
            float sum = 0;
            for (int i = 0; i < Oversampling * Oversampling; ++i)
                sum += block[i / Oversampling * stride + i % Oversampling];
            // The rim maps to 0.5, pad fine pixels inside to 1 and as many outside to 0; half of
            // pad inside gives 0.75, stored as 191.
            const float level = Clamp01(0.5f + sum / (Oversampling * Oversampling) / (2 * pad));
            pixels[(_shelfTop + y) * FieldSide + _shelfX + x] = std::uint8_t(level * 255 + 0.5f);
        }
    }

    const Vec2 size{width, height}, cell{_shelfX, _shelfTop};
    // The bitmap's top left, widened by the pad, then lowered by the height to the bottom left.
    // With a pad of 16, left 4, top 60 and height 50 give (-6, -12).
    const Vec2 corner = Vec2{slot.bitmap_left - pad, slot.bitmap_top + pad} / float(Oversampling) - Vec2{0, height};
    _shelfX += width;
    _shelfBottom = std::max(_shelfBottom, _shelfTop + height);
    // The first rectangle has y up from the baseline, while rows in the field run down from the
    // glyph's top, so the cell's smaller y belongs to the upper edge.
    return {{corner / float(FieldEm), (corner + size) / float(FieldEm)},
            {cell / float(FieldSide), (cell + size) / float(FieldSide)}};
}

}  // namespace engine
