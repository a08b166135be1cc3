/*
 * Appends lines to a file that is renamed aside when the next line would take it past its limit.
 * Append checks the kind of the path, then the free space, then the size, and opens the file only
 * for the one write. Failures drop the line and never throw an I/O error at the caller, and
 * _failing limits the warnings to one for each run of failures.
 */
#include "platform/analytics/rotating_log.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "platform/file_kind.h"

namespace platform {

bool RotatingLog::HasRoomFor(std::string_view line) const {
    // A reserve of 0 switches the check off.
    if (_reserveBytes == 0) return true;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(_path).parent_path();
    // A bare file name has an empty parent path, so the current folder is asked instead.
    const std::filesystem::space_info space = std::filesystem::space(folder.empty() ? "." : folder, error);
    // A folder that is not there yet is reported by the write.
    return error || space.available >= _reserveBytes + line.size() + 1;
}

void RotatingLog::Append(std::string_view line) {
    if (const std::string_view kind = KindInsteadOf(std::filesystem::file_type::regular, _path); !kind.empty()) {
        // The exchange sets the flag and returns its old value, so only the first failure in a row
        // warns.
        if (!std::exchange(_failing, true)) {
            engine::Log::Warning("{} is {}, not a file; no lines are written.", _path, kind);
        }
        return;
    }
    std::error_code error;
    if (!HasRoomFor(line)) {
        if (!std::exchange(_failing, true)) {
            engine::Log::Warning("The disk is nearly full; lines for {} are dropped, so that the game can be saved.",
                                 _path);
        }
        return;
    }
    std::uintmax_t size = std::filesystem::file_size(_path, error);
    // A file that does not exist yet counts as empty.
    if (error) size = 0;
    // The 1 is for the line break. With a limit of 100 and 90 bytes in the file, a line of 10
    // makes 101 and rotates. An empty file is not rotated, so a line longer than the limit is
    // still written.
    if (size > 0 && size + line.size() + 1 > _maxBytes) {
        // Replaces the previous ".1" file. If renaming fails, the size stands and the line goes to
        // the end of the full file.
        std::filesystem::rename(_path, _path + ".1", error);
        if (!error) size = 0;
    }

    // Binary mode keeps the line break at one byte, as the size sums assume.
    std::ofstream file(_path, std::ios::binary | std::ios::app);
    file << line << '\n';
    // Closing flushes the buffer, so a full disk may show only now. The test has to come after it.
    file.close();
    if (file.fail()) {
        // Half a line would spoil the next one too.
        std::filesystem::resize_file(_path, size, error);
        if (!_failing) engine::Log::Warning("Cannot write to {}; its lines are dropped for now.", _path);
    }
    // A successful write clears the flag, so the next failure warns again.
    _failing = file.fail();
}

}  // namespace platform
