#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A file of lines that never outgrows `maxBytes`: a full one moves to "<path>.1", in place of the one before it.
/// Lines that the disk refuses are dropped, which is logged once.
class RotatingLog {
public:
    RotatingLog(std::string path, std::uintmax_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

    void Append(std::string_view line);

private:
    std::string _path;
    std::uintmax_t _maxBytes;
    bool _failing = false;
};

}  // namespace platform
