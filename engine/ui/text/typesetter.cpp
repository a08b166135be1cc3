#include "engine/ui/text/typesetter.h"

#include <cmath>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShare = 0.1f;  ///< Of the font size, for a text without a least size.
/// A text that was given exactly its own size must count as fitting, whatever the rounding.
constexpr float FitTolerance = 1.001f;
/// Font sizes: how near the narrowest width for a wrapped text's lines has to be found.
constexpr float BalanceTolerance = 0.02f;

/// Lengths are in font sizes.
struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
    float height = 1;
};

class Typesetter {
public:
    Typesetter(const RichText& text, const TextStyle& style)
        : _characters(text.characters), _style(style), _font(Font::Get(style.font)) {}

    /// Breaks at line feeds and, when wrapping, at spaces. A word that is longer than `width` sticks out.
    /// Wrapped lines are even: they break at the narrowest width that needs no more lines than `width` does, so that
    /// no word is left alone at the end while the lines above it have room to spare.
    void Break(float width) {
        if (!_style.wrap || !std::isfinite(width)) return BreakAt(HUGE_VALF);
        const float room = width * FitTolerance - 2 * _style.outline;
        BreakAt(room);
        const std::size_t count = _lines.size();
        if (count < 2) return;
        // Less room never means fewer lines, so the narrowest width is found by halving.
        float narrow = 0, wide = room;
        while (wide - narrow > BalanceTolerance) {
            const float middle = (narrow + wide) / 2;
            BreakAt(middle);
            (_lines.size() > count ? narrow : wide) = middle;
        }
        BreakAt(wide);
    }

    Vec2 Size() const {
        Vec2 size{0, -LineGap()};
        for (const Line& line : _lines) size = {std::max(size.x, line.width), size.y + line.height + LineGap()};
        return size + Vec2{size.x > 0 ? 2 * _style.outline : 0, 0};
    }

    TextBlock Place(const Rect& box, float fontSize) const {
        const Vec2 share{float(_style.align) / 2, 1 - float(_style.verticalAlign) / 2};
        const Vec2 size = Size() * fontSize;
        TextBlock block;
        block.fontSize = fontSize;
        block.area.min = box.At(share) - size * share;
        block.area.max = block.area.min + size;

        const float rim = _style.outline * fontSize;
        float top = block.area.max.y;
        for (const Line& line : _lines) {
            Vec2 pen{block.area.min.x + rim + (size.x - 2 * rim - line.width * fontSize) * share.x,
                     top - line.height * fontSize * (1 + _font.CapHeight()) / 2};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                block.letters.push_back({_characters[i], pen});
                pen.x += Advance(i) * fontSize;
            }
            top -= (line.height + LineGap()) * fontSize;
        }
        return block;
    }

private:
    void BreakAt(float room) {
        _lines.clear();
        for (std::size_t next = 0; next <= _characters.size();) _lines.push_back(TakeLine(next, room));
    }

    /// The line that starts at `next`, without the spaces at its end. Moves `next` to the start of the one after.
    Line TakeLine(std::size_t& next, float room) const {
        Line line{next, next}, wholeWords = line;
        std::size_t wordStart = next;
        float pen = 0;
        for (; next < _characters.size() && _characters[next].code != U'\n'; ++next) {
            pen += Advance(next);
            if (_characters[next].code == U' ') {
                wholeWords = line;
                wordStart = next + 1;
                continue;
            }
            line.width = pen - _style.letterSpacing;
            if (line.width > room && wholeWords.end > line.begin) {
                next = wordStart;
                return wholeWords;
            }
            line.height = std::max(line.end > line.begin ? line.height : 0, _characters[next].scale);
            line.end = next + 1;
        }
        ++next;
        return line;
    }

    float Advance(std::size_t i) const {
        return _font.Advance(_characters[i].code) * _characters[i].scale + _style.letterSpacing;
    }
    float LineGap() const { return _style.lineSpacing - 1; }

    const std::vector<RichCharacter>& _characters;
    const TextStyle& _style;
    Font& _font;
    std::vector<Line> _lines;
};

}  // namespace

TextBlock Typeset(const RichText& text, const TextStyle& style, const Rect& box) {
    if (style.fontSize <= 0) return {};
    const Vec2 limit{box.Width() > 0 ? box.Width() : HUGE_VALF, box.Height() > 0 ? box.Height() : HUGE_VALF};
    const float smallest =
        style.autoSize ? std::clamp(style.minFontSize, style.fontSize * SmallestShare, style.fontSize) : style.fontSize;

    Typesetter typesetter{text, style};
    for (float size = style.fontSize;;) {
        typesetter.Break(limit.x / size);
        const Vec2 needed = typesetter.Size();
        const float largestFitting = std::min(limit.x / needed.x, limit.y / needed.y);
        if (size <= smallest || size <= largestFitting * FitTolerance) return typesetter.Place(box, size);
        // A smaller size may break into fewer lines, so a wrapping text goes down in steps.
        size = std::max(style.wrap ? size * ShrinkStep : largestFitting, smallest);
    }
}

}  // namespace engine
