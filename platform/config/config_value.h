#pragma once

#include <optional>
#include <string>
#include <variant>

namespace platform {

/// One remote setting, which can be read as any type.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(bool value) : _value(value) {}
    ConfigValue(int value) : _value(static_cast<double>(value)) {}
    ConfigValue(double value) : _value(value) {}
    ConfigValue(std::string value) : _value(std::move(value)) {}
    ConfigValue(const char* value) : _value(std::string(value)) {}

    /// 0 for a text that is no number.
    double DoubleValue() const;
    /// Cut toward zero, and held within the range of `int`.
    int IntValue() const;
    float FloatValue() const { return static_cast<float>(DoubleValue()); }
    /// True for true, 1, "true" and "1".
    bool BooleanValue() const;
    std::string StringValue() const;

    /// Whether this value makes sense as the type of `other`: "7" can replace a number, "many" cannot.
    bool CanReplace(const ConfigValue& other) const;

    bool operator==(const ConfigValue&) const = default;

private:
    std::optional<double> AsNumber() const;
    std::optional<bool> AsBoolean() const;

    std::variant<std::string, double, bool> _value;
};

}  // namespace platform
