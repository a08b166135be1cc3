#pragma once

#include <cstdint>
#include <string>

/// Short texts for large amounts.
namespace framework::KiloFormatter {

/// The form of every money and price label: 999, 1K, 1.23K, 2.5M. Rounds to two decimals; negatives stay whole.
std::string FormatToKilo(std::int64_t number);

/// One truncated decimal from ten thousand on, grouped digits below: 9.999, 12.3K, -25K.
std::string KiloFormat(std::int64_t num);

}  // namespace framework::KiloFormatter
