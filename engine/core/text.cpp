/*
 * Converts between numbers and text, and cuts text into pieces for parsing and messages. Both
 * number parsers share one template that trims and then demands that every character be used, and
 * FormatDecimal relies on them to read back its own intermediate text. Trim and Split return views
 * into the caller's text, which must outlive them.
 */
#include "engine/core/text.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <fmt/core.h>

namespace engine {

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars refuses a leading plus, which fmt also writes in exponents such as "e+00".
    // The plus of "+-5" stays, so that text is refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional{value} : std::nullopt;
}

}  // namespace

std::string FormatDecimal(float value, int maxDecimals, int minDecimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // Shifting the exponent in text keeps a decimal half exact, which multiplying would not.
    const std::string scientific = fmt::format("{:.6e}", value);
    const std::size_t mark = scientific.find('e');
    // For 1.005f and two decimals, "1.005000e+00" becomes "1.005000e2", which reads as exactly
    // 100.5, rounds to 101 and prints as 1.01.
    const int exponent = *ParseInt(std::string_view{scientific}.substr(mark + 1)) + maxDecimals;
    const double units = std::round(*ParseNumber(fmt::format("{}e{}", scientific.substr(0, mark), exponent)));

    // A small negative value rounds to minus zero; the plain 0 keeps it from printing as "-0.00".
    std::string text = fmt::format("{:.{}f}", units == 0 ? 0 : units / std::pow(10, maxDecimals), maxDecimals);
    // The count stops the loop at the decimal point, so 100 goes from "100.00" to "100." and keeps
    // its own zeros.
    for (int decimals = maxDecimals; decimals > minDecimals && text.back() == '0'; --decimals) text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatGrouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Stopping at the first digit keeps a comma from following the sign: -123456 gives "-123,456".
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> value = Parse<double>(text);
    // std::from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Spaces);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator counts even when empty, so "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::string Shortened(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) return std::string{text};
    constexpr unsigned char ContinuationMask = 0xC0, Continuation = 0x80;
    while (longest > 0 && (static_cast<unsigned char>(text[longest]) & ContinuationMask) == Continuation) --longest;
    return std::string{text.substr(0, longest)} + "...";
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free};
    const std::string name = demangled ? demangled.get() : type.name();
    // The search runs backwards from the first '<', so namespaces inside template arguments are
    // passed over: "engine::Ref<game::Door>" gives "Ref<game::Door>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace engine
