#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A file of lines that never outgrows `maxBytes`: a full one moves to "<path>.1", in place of the one before it.
/// Lines that the disk refuses are dropped, which is logged once. So are lines that would leave its disk with less
/// than `reserveBytes` free, so that what matters more than these lines (the save) keeps the room it needs.
class RotatingLog {
public:
    RotatingLog(std::string path, std::uintmax_t maxBytes, std::uintmax_t reserveBytes = 0)
        : _path(std::move(path)), _maxBytes(maxBytes), _reserveBytes(reserveBytes) {}

    void Append(std::string_view line);

private:
    bool HasRoomFor(std::string_view line) const;

    std::string _path;
    std::uintmax_t _maxBytes;
    std::uintmax_t _reserveBytes;
    bool _failing = false;
};

}  // namespace platform
