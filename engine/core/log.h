#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Silent };

/// Lines for the developer, on standard error. An error line is not a fault.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogLevel level, const std::string& message);

    /// Lines below `level` are not printed; the default is `Warning`. `Written` is raised for all.
    static void SetPrintLevel(LogLevel level);

    static inline StaticEvent<LogLevel, const std::string&> Written;
};

}  // namespace engine
