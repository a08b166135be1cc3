#pragma once

#include <optional>
#include <string>

#include "engine/core/entity.h"
#include "platform/settings/folder_lock.h"
#include "platform/settings/save_file.h"
#include "platform/settings/saved_settings.h"

namespace platform {

/// Saved settings in `save.db`, with the last good copy in `save.db.bak`.
///
/// A damaged file is set aside and the copy takes its place. When the disk refuses a write, that is logged once and
/// the changes wait in memory until it takes them.
class SqliteSettings : public SavedSettings, public engine::Entity {
public:
    /// Throws when `folder` is not a folder or stands under a file, when another game holds it, when a save is there
    /// that cannot be read just now (also one that is not a file): playing on would write a new game over it; and
    /// when a folder or a pipe stands where the save's log goes, which would keep it from ever being saved.
    explicit SqliteSettings(const std::string& folder);
    ~SqliteSettings() override;

    void Flush() override;
    void DeleteKey(std::string_view key) override;
    SaveTrouble Trouble() const override { return _trouble; }

private:
    /// What must happen to `save.db` before changes can be written to it.
    enum class Repair { None, SetAside, Create };

    const Value* Find(std::string_view key) const override;
    void Store(std::string_view key, Value value) override;

    void Load();
    void RestoreBackup(std::string_view damage);
    void BackUp();
    void Commit();
    void Save(bool sync);
    void OpenFile();

    std::string _path;
    std::string _backupPath;
    FolderLock _lock;
    std::optional<SaveFile> _file;
    SaveFile::Values _values;
    SaveFile::Keys _changed;
    Repair _repair = Repair::None;
    bool _backupIsStale = false;
    SaveTrouble _trouble = SaveTrouble::None;
    int _commitsUntilRetry = 0;
};

}  // namespace platform
