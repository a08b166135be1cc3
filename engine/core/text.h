#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

// Numbers have one form, 1,234.5, whatever the machine's locale.

/// With between `minDecimals` and `maxDecimals` decimals. The value is first taken to seven significant digits and
/// then rounded half away from zero, so 1.005f gives "1.01".
std::string FormatDecimal(float value, int maxDecimals, int minDecimals = 0);
/// With a comma between thousands.
std::string FormatGrouped(std::int64_t value);

/// Empty unless the whole text, spaces around it aside, is one such (finite) number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones too; none for an empty text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The text, cut after `longest` bytes with "..." added when it is longer, for quoting it in a message. A character of
/// several bytes is left out whole rather than cut.
std::string Shortened(std::string_view text, std::size_t longest);

/// The type's name without its namespace.
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
