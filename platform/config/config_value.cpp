#include "platform/config/config_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

std::optional<double> ConfigValue::AsNumber() const {
    if (const double* number = std::get_if<double>(&_value)) return *number;
    const std::string* text = std::get_if<std::string>(&_value);
    if (!text) return std::nullopt;
    double number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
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
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(DoubleValue(), Limits::min(), Limits::max()));
}

bool ConfigValue::BooleanValue() const {
    return AsBoolean().value_or(false);
}

std::string ConfigValue::StringValue() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, _value);
}

bool ConfigValue::CanReplace(const ConfigValue& other) const {
    if (std::holds_alternative<bool>(other._value)) return AsBoolean().has_value();
    if (std::holds_alternative<std::string>(other._value)) return !std::holds_alternative<bool>(_value);
    const std::optional<double> number = AsNumber();
    return number && std::abs(*number) <= std::numeric_limits<float>::max();
}

}  // namespace platform
