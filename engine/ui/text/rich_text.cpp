/*
 * Turns marked-up text into characters that carry their own scale and colour, and into the same
 * text without its tags. `Parse` walks the markup from the front: a valid tag changes one of two
 * stacks, and anything else is taken as a character under the tops of both. As colours and sizes
 * have separate stacks, their tags may overlap without nesting.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/assets/content_reader.h"
#include "engine/assets/loader/content_library.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// Takes one UTF-8 character from the front of `text`; a broken one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    // `text` must not be empty. For the bytes C3 A9 the length is 2, the mask 0x1F leaves 3, and 3
    // << 6 | 0x29 gives E9, an é.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    std::size_t taken = 1;
    for (; taken < length && taken < text.size() && (text[taken] & 0xC0) == 0x80; ++taken) {
        code = code << 6 | (text[taken] & 0x3F);
    }
    // A sequence that is cut short uses up only the bytes that belonged to it, so reading resumes
    // at the byte that broke it.
    text.remove_prefix(taken);
    return taken == length && (length > 1 || lead < 0x80) ? code : U'?';
}

/// As content writes a colour, so the palette's names work too.
std::optional<Color> ParseColor(std::string_view value) {
    try {
        Color color;
        ContentReader::ReadValue(color, TextNode(value));
        return color;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

// At a font size of 32, "40" gives 1.25, while "150%" gives 1.5 at any font size above 0.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const std::optional<double> number = ParseNumber(value.substr(0, value.size() - percent));
    if (!number || *number <= 0 || fontSize <= 0) return std::nullopt;
    return float(*number) / (percent ? 100 : fontSize);
}

/// The open tags of one kind, over the value that holds without any.
template <class Value>
struct TagStack {
    /// False when `tag` is not a valid one of this kind.
    template <class Parser>
    bool Apply(std::string_view tag, std::string_view name, Parser parse) {
        if (tag.starts_with('/') && tag.substr(1) == name) {
            // The bottom value stays, so `values.back()` is valid even after a stray closing tag,
            // which is swallowed.
            if (values.size() > 1) values.pop_back();
            return true;
        }
        if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return false;
        const auto value = parse(tag.substr(name.size() + 1));
        if (value) values.push_back(*value);
        return value.has_value();
    }

    std::vector<Value> values;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    RichText text;
    TagStack<std::optional<Color>> colors{{std::nullopt}};
    TagStack<float> scales{{1.f}};
    const auto parseScale = [fontSize](std::string_view value) { return ParseScale(value, fontSize); };
    while (!markup.empty()) {
        // Of an unknown tag only the `<` is taken as text, so in `<b<color=red>` the colour tag is
        // still found.
        if (const std::size_t end = markup.front() == '<' ? markup.find('>') : markup.npos; end != markup.npos) {
            const std::string_view tag = markup.substr(1, end - 1);
            if (colors.Apply(tag, "color", ParseColor) || scales.Apply(tag, "size", parseScale)) {
                markup.remove_prefix(end + 1);
                continue;
            }
        }
        const std::string_view before = markup;
        text.characters.push_back({TakeCharacter(markup), scales.values.back(), colors.values.back()});
        // Copies the bytes as they came: a broken character is a question mark in `characters` but
        // not here.
        text.plain += before.substr(0, before.size() - markup.size());
    }
    return text;
}

}  // namespace engine
