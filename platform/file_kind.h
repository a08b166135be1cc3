#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// What stands at `path` when it is there and not a `wanted`: "a file", "a folder", "a pipe" and so on. Empty when
/// nothing is there, or a `wanted`. Opening a pipe would wait for a writer for ever, so files are checked first.
std::string_view KindInsteadOf(std::filesystem::file_type wanted, const std::string& path);

}  // namespace platform
