#pragma once

#include <string>

namespace platform {

/// Keeps a second game out of a data folder. The system drops the lock when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(std::string folder) : _folder(std::move(folder)) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Creates the folder when it is missing. False when that is not possible; throws when another game holds it.
    bool Acquire();

private:
    std::string _folder;
    int _descriptor = -1;
};

}  // namespace platform
