#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/calendar.h"

namespace framework::DateExtensions {

/// The two largest units: "2d 5h", "5h 30m" or "30m 9s".
inline std::string FormatDate(engine::TimeSpan timeSpan) {
    if (timeSpan.Days() > 0) return fmt::format("{}d {}h", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.Hours() > 0) return fmt::format("{}h {}m", timeSpan.Hours(), timeSpan.Minutes());
    return fmt::format("{}m {}s", timeSpan.Minutes(), timeSpan.Seconds());
}

}  // namespace framework::DateExtensions
