/*
 * Prints lines at or above the chosen level and passes each one on to the current world's
 * listeners.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {

struct Settings {
    LogLevel printLevel = LogLevel::Warning;
};
PerWorld<Settings> settings;

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    // Indexed by `LogLevel`, so the order must match.
    static constexpr const char* Labels[] = {"info", "warning", "error", ""};
    const Settings* chosen = settings.IfMade();
    if (level >= (chosen ? *chosen : Settings{}).printLevel) {
        std::fprintf(stderr, "%s: %s\n", Labels[int(level)], message.c_str());
    }
    // The event is kept per world, so without one there is nothing to raise.
    if (WorldState::current) Written.Raise(level, message);
}

void Log::SetPrintLevel(LogLevel level) {
    settings->printLevel = level;
}

}  // namespace engine
