#include "engine/ui/graphics/svg_size.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Pixels to the unit, at the 96 pixels to the inch that drawings are rasterised at. A length in any other unit, such
/// as a percentage, leaves the size to the `viewBox`, as the rasteriser does.
constexpr std::pair<std::string_view, float> Units[] = {
    {"", 1}, {"px", 1}, {"in", 96}, {"cm", 96 / 2.54f}, {"mm", 96 / 25.4f}, {"pt", 96 / 72.f}, {"pc", 96 / 6.f},
};

constexpr std::string_view Spaces = " \t\r\n";

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("not a usable SVG drawing: " + why);
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Spaces) + 1 - first);
}

/// What stands between `<svg` and the `>` of the root element, after the declaration, comments and doctype.
std::string_view RootAttributes(std::string_view svg) {
    std::size_t at = svg.find('<');
    for (;;) {
        if (at == std::string_view::npos) Fail("it has no <svg> element");
        const std::string_view rest = svg.substr(at);
        const std::string_view closing = rest.starts_with("<?")     ? "?>"
                                         : rest.starts_with("<!--") ? "-->"
                                         : rest.starts_with("<!")   ? ">"
                                                                    : "";
        if (closing.empty()) break;
        const std::size_t end = svg.find(closing, at);
        at = end == std::string_view::npos ? end : svg.find('<', end);
    }
    const std::string_view tag = svg.substr(at);
    const std::size_t end = tag.find('>');
    if (!tag.starts_with("<svg") || end == std::string_view::npos ||
        (end > 4 && Spaces.find(tag[4]) == std::string_view::npos && tag[4] != '/')) {
        Fail("it does not start with an <svg> element");
    }
    return tag.substr(4, end - 4);
}

std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view wanted) {
    std::size_t at = 0;
    for (;;) {
        at = attributes.find_first_not_of(Spaces, at);
        const std::size_t equals = attributes.find('=', at);
        if (at == std::string_view::npos || equals == std::string_view::npos) return std::nullopt;
        const std::string_view name = Trimmed(attributes.substr(at, equals - at));
        const std::size_t open = attributes.find_first_of("\"'", equals);
        if (open == std::string_view::npos) return std::nullopt;
        const std::size_t close = attributes.find(attributes[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        if (name == wanted) return attributes.substr(open + 1, close - open - 1);
        at = close + 1;
    }
}

/// Reads a number from the front of `text` and drops it, with what separates it from the next.
std::optional<float> TakeNumber(std::string_view& text) {
    text = Trimmed(text);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return number;
}

/// A length in pixels; none for one that is missing, not positive or in a unit that is not absolute.
std::optional<float> Length(std::optional<std::string_view> written) {
    if (!written) return std::nullopt;
    std::string_view text = *written;
    const std::optional<float> number = TakeNumber(text);
    if (!number || *number <= 0) return std::nullopt;
    for (const auto& [unit, pixels] : Units) {
        if (Trimmed(text) == unit) return *number * pixels;
    }
    return std::nullopt;
}

/// The width and height of the `viewBox`, if it has four numbers.
std::optional<Vec2> ViewBoxSize(std::optional<std::string_view> written) {
    if (!written) return std::nullopt;
    std::string_view text = *written;
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        if (!text.empty() && text.front() == ',') text.remove_prefix(1);
        const std::optional<float> read = TakeNumber(text);
        if (!read) return std::nullopt;
        number = *read;
        text = Trimmed(text);
    }
    return Vec2{numbers[2], numbers[3]};
}

}  // namespace

Vec2 SvgSize(std::string_view svg) {
    const std::string_view attributes = RootAttributes(svg);
    const std::optional<Vec2> viewBox = ViewBoxSize(Attribute(attributes, "viewBox"));
    const auto side = [&](const char* name, int axis) {
        if (const std::optional<float> length = Length(Attribute(attributes, name))) return std::ceil(*length);
        if (viewBox && (*viewBox)[axis] > 0) return std::ceil((*viewBox)[axis]);
        Fail(std::string("its <svg> element gives neither a ") + name + " nor a viewBox");
    };
    return {side("width", 0), side("height", 1)};
}

}  // namespace engine
