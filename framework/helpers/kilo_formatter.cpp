/*
 * Both formats pick a unit and divide by it, but `FormatToKilo` rounds through a float, while
 * `KiloFormat` truncates in whole numbers and goes no higher than T.
 */
#include "framework/helpers/kilo_formatter.h"

#include <algorithm>

#include "engine/core/text.h"

namespace framework::KiloFormatter {
namespace {

struct Unit {
    std::int64_t size;
    const char* suffix;
};

constexpr std::int64_t Thousand = 1000;
constexpr std::int64_t Million = Thousand * Thousand;
constexpr std::int64_t Trillion = Million * Million;
constexpr std::int64_t Quintillion = Trillion * Million;
constexpr std::int64_t FirstTruncated = 10'000;
constexpr Unit Units[] = {
    {Thousand, "K"},    {Million, "M"}, {Million * Thousand, "B"}, {Trillion, "T"}, {Trillion * Thousand, "Q"},
    {Quintillion, "Qi"}};

// The units run upwards, so the last one that fits wins. `largestSize` caps the choice: up to
// Trillion, 5 * 10^15 becomes 5000T.
Unit UnitFor(std::int64_t amount, std::int64_t largestSize) {
    Unit chosen = Units[0];
    for (const Unit& unit : Units) {
        if (amount / unit.size != 0 && unit.size <= largestSize) chosen = unit;
    }
    return chosen;
}

}  // namespace

std::string FormatToKilo(std::int64_t number) {
    if (number < Thousand) return std::to_string(number);
    const Unit unit = UnitFor(number, Quintillion);
    return engine::FormatDecimal(float(number) / float(unit.size), 2) + unit.suffix;
}

std::string KiloFormat(std::int64_t num) {
    if (num / FirstTruncated == 0) {
        std::string text = engine::FormatGrouped(num);
        std::replace(text.begin(), text.end(), ',', '.');
        return text;
    }
    const Unit unit = UnitFor(num, Trillion);
    // For -12,345 this is -123 % 10 = -3, made positive because the whole part, -12, already
    // carries the sign: -12.3K.
    const std::int64_t tenths = std::abs(num / (unit.size / 10) % 10);
    return std::to_string(num / unit.size) + (tenths != 0 ? "." + std::to_string(tenths) : "") + unit.suffix;
}

}  // namespace framework::KiloFormatter
