#pragma once

#include <string>

namespace platform {

/// Provides the three analytics services. Each event becomes one JSON line in the file at `path`, with the members
/// "time", "service" ("product", "events" or "attribution") and "event" ahead of its own.
void ProvideFileAnalytics(const std::string& path);

}  // namespace platform
