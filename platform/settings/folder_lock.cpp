#include "platform/settings/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace platform {

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

bool FolderLock::Acquire() {
    if (_descriptor >= 0) return true;
    std::error_code ignored;
    std::filesystem::create_directories(_folder, ignored);

    // Locking the folder itself needs no write, so it also works on a full or read-only disk.
    const int descriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format(
            "Another Gatefire is already using {}. Close it, or choose another folder with --data-dir.", _folder));
    }
    _descriptor = descriptor;
    return true;
}

}  // namespace platform
