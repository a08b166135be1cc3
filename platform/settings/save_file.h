#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/settings/saved_settings.h"

struct sqlite3;

namespace platform {

/// The file could not be reached, read or written. It may be in perfect order.
struct SaveError : std::runtime_error {
    explicit SaveError(const std::string& message, SaveTrouble trouble = SaveTrouble::Other)
        : runtime_error(message), trouble(trouble) {}

    SaveTrouble trouble;
};

/// What an `errno` value means for saving.
SaveTrouble TroubleOf(int systemError);

/// What the file holds is not a save.
struct DamagedSaveError : SaveError {
    using SaveError::SaveError;
};

/// One SQLite file with the table `settings(key, value)`. Every operation throws a `SaveError` when it fails.
class SaveFile {
public:
    using Values = std::map<std::string, SavedSettings::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Checks the whole file and leaves it untouched. Works on a full or read-only disk.
    static Values Read(const std::string& path);
    /// Throws when something that cannot be cleared away stands where the file's log, the log's index, its `backup`
    /// or the draft of either go: a folder, a pipe. Saving or backing up could never work, and SQLite would wait on a
    /// pipe for ever.
    static void RequireRoomBeside(const std::string& path, const std::string& backup);
    /// Puts a new file holding `values` at `path` in one step.
    static void Replace(const std::string& path, const Values& values);
    /// Keeps a copy of the file and its log under a name not yet taken, which it returns.
    static std::string SetAside(const std::string& path);

    /// Opens an existing file for writing.
    explicit SaveFile(const std::string& path);

    /// Writes the `changed` keys as one transaction, deleting those that `values` lacks.
    void Write(const Values& values, const Keys& changed);
    /// Returns once everything written is on the disk itself.
    void Sync();

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

private:
    void WriteTransaction(const Values& values, const Keys& changed);

    Connection _connection;
};

}  // namespace platform
