/*
 * Reads a setting held as text, number or boolean as whichever type is asked for. Numbers go
 * through `AsNumber` and booleans through the printed text, and the public readers turn a failed
 * conversion into 0 or false.
 */
#include "platform/config/config_value.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace platform {

std::optional<double> ConfigValue::AsNumber() const {
    // A boolean is neither a number nor a text, so true reads as 0 through `DoubleValue`.
    if (const double* number = std::get_if<double>(&_value)) return *number;
    const std::string* text = std::get_if<std::string>(&_value);
    return text ? engine::ParseNumber(*text) : std::nullopt;
}

std::optional<bool> ConfigValue::AsBoolean() const {
    const std::string text = StringValue();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

double ConfigValue::DoubleValue() const {
    return AsNumber().value_or(0);
}

int ConfigValue::IntValue() const {
    return engine::TruncateToInt(DoubleValue());
}

bool ConfigValue::BooleanValue() const {
    return AsBoolean().value_or(false);
}

std::string ConfigValue::StringValue() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, _value);
}

bool ConfigValue::CanReplace(const ConfigValue& other) const {
    if (std::holds_alternative<bool>(other._value)) return AsBoolean().has_value();
    // A number may replace a text, since `StringValue` prints it; a boolean may not.
    if (std::holds_alternative<std::string>(other._value)) return !std::holds_alternative<bool>(_value);
    const std::optional<double> number = AsNumber();
    // The bound is that of `float`, so that `FloatValue` stays finite: 1e39 is refused, and so is
    // NaN.
    return number && std::abs(*number) <= std::numeric_limits<float>::max();
}

}  // namespace platform
