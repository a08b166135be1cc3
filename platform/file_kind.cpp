#include "platform/file_kind.h"

namespace platform {

std::string_view KindInsteadOf(std::filesystem::file_type wanted, const std::string& path) {
    using enum std::filesystem::file_type;
    std::error_code ignored;
    const std::filesystem::file_type found = std::filesystem::status(path, ignored).type();
    if (found == wanted) return {};
    switch (found) {
        // What cannot be looked at is reported by whatever tries to open it.
        case none:
        case not_found: return {};
        case regular: return "a file";
        case directory: return "a folder";
        case fifo: return "a pipe";
        case socket: return "a socket";
        case block:
        case character: return "a device";
        default: return "an odd kind of file";
    }
}

}  // namespace platform
