#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace framework {

/// Diagnostics that are switched off: it discards what it is given.
struct DebugLog {
    static void Log(std::string_view /*log*/, engine::LogLevel /*type*/ = engine::LogLevel::Info,
                    std::string_view /*className*/ = {}) {}
};

}  // namespace framework
