/*
 * Keeps the settings in a map in memory and brings them to an SQLite file. Store and DeleteKey
 * change the map and note the key in _changed; Commit, subscribed to the world's commit phase, has
 * Save write those keys. Save opens the file on demand through OpenFile, which first carries out
 * what _repair asks for. When opening or writing throws, _changed stays as it was, so a later save
 * carries the same keys.
 */
#include "platform/settings/sqlite_settings.h"

#include <fmt/core.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/file_kind.h"

namespace platform {
namespace {

using engine::Log;

/// About two seconds, so that a broken disk does not cost every frame its time.
constexpr int CommitsBetweenRetries = 120;

// Only a definite not_found counts. A path that cannot be examined, for lack of permission say,
// gives another type and so is treated as present.
bool IsAbsent(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

/// Refuses a folder that could never be made, because something that is not a folder stands above it. One that is
/// merely missing may be on a disk that is not there yet, and is made once it can be.
void RequireFolderCanBeMade(const std::string& folder) {
    // Climbs to the nearest ancestor that exists, and that one decides. For a/b/c with only a
    // present, b is skipped and a is checked.
    for (std::filesystem::path above = std::filesystem::path(folder).parent_path(); !above.empty();
         above = above.parent_path()) {
        if (IsAbsent(above)) continue;
        const std::string_view kind = KindInsteadOf(std::filesystem::file_type::directory, above);
        if (kind.empty()) return;
        throw SaveError(
            fmt::format("The data folder {} cannot be made, since {} is {}. Choose a folder with --data-dir.", folder,
                        above.string(), kind));
    }
}

/// What the player is told, with the system's own words after it, so that the log and the screen agree.
std::string Describe(SaveTrouble trouble, std::string_view error) {
    switch (trouble) {
        case SaveTrouble::DiskFull: return fmt::format("the disk is full ({})", error);
        case SaveTrouble::ReadOnly: return fmt::format("the game may not write there ({})", error);
        case SaveTrouble::FolderGone: return fmt::format("its folder is not there ({})", error);
        default: return std::string(error);
    }
}

}  // namespace

SqliteSettings::SqliteSettings(const std::string& folder)
    : _path(folder + "/save.db"), _backupPath(_path + ".bak"), _lock(folder) {
    if (const std::string_view kind = KindInsteadOf(std::filesystem::file_type::directory, folder); !kind.empty()) {
        throw SaveError(fmt::format("The data folder {} is {}. Choose a folder with --data-dir.", folder, kind));
    }
    // A failed Acquire alone does not stop the start: OpenFile tries again before anything is
    // written.
    if (!_lock.Acquire()) RequireFolderCanBeMade(folder);
    try {
        SaveFile::RequireRoomBeside(_path, _backupPath);
    } catch (const SaveError& error) {
        throw SaveError(fmt::format("Cannot save to {}: {}. Move it away, or choose another folder with --data-dir.",
                                    _path, error.what()));
    }
    Load();
    engine::World::On(engine::Phase::Commit).Subscribe(this, &SqliteSettings::Commit);
}

// Saves what changed since the last commit, without waiting for the disk as Flush does.
SqliteSettings::~SqliteSettings() {
    if (!_changed.empty()) Save(false);
}

void SqliteSettings::Load() {
    if (IsAbsent(_path)) {
        // Nothing is written yet; OpenFile makes the file at the first save.
        _repair = Repair::Create;
        return;
    }
    try {
        _values = SaveFile::Read(_path);
    } catch (const DamagedSaveError& damage) {
        RestoreBackup(damage.what());
        return;
    } catch (const SaveError& error) {
        throw SaveError(fmt::format("Cannot read the saved game {}: {}.", _path, error.what()));
    }
    // Read has checked the whole file, so its values may replace the older copy. BackUp does
    // nothing unless this flag is set.
    _backupIsStale = true;
    BackUp();
}

void SqliteSettings::RestoreBackup(std::string_view damage) {
    const char* outcome = "the last good copy is restored";
    try {
        _values = SaveFile::Read(_backupPath);
    } catch (const SaveError&) {
        // Both reads threw before assigning, so _values is still empty.
        outcome = "there is no good copy, so a new game starts";
    }
    Log::Error("The saved game {} is damaged ({}); {}.", _path, damage, outcome);
    // Has to be set before Save. _changed is empty here, yet the restored values reach the disk,
    // because OpenFile writes the whole map into a new file.
    _repair = Repair::SetAside;
    Save(true);
}

void SqliteSettings::BackUp() {
    if (!_backupIsStale) return;
    try {
        SaveFile::Replace(_backupPath, _values);
        // Skipped when Replace throws, so the next Flush tries the copy again.
        _backupIsStale = false;
    } catch (const SaveError&) {
        // The older copy stays. A disk in trouble is reported when it refuses the save itself.
    }
}

const SavedSettings::Value* SqliteSettings::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SqliteSettings::Store(std::string_view key, Value value) {
    // Setting an equal value every frame causes no save. The type counts too: an integer 1 over a
    // stored 1.0f is a change.
    if (const Value* held = Find(key); held && *held == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

void SqliteSettings::DeleteKey(std::string_view key) {
    // The key is now in _changed but not in _values, which tells Write to delete it.
    if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
}

void SqliteSettings::Commit() {
    // In trouble, commits only count down: the 120th after a failure saves again, whether or not
    // anything new has changed. Otherwise a commit without changes does nothing.
    if (_trouble != SaveTrouble::None ? --_commitsUntilRetry <= 0 : !_changed.empty()) Save(false);
}

void SqliteSettings::Flush() {
    Save(true);
    // Save reports failure through _trouble, not by throwing a SaveError, so this check keeps
    // unsaved values out of the copy.
    if (_trouble == SaveTrouble::None) BackUp();
}

void SqliteSettings::Save(bool sync) {
    try {
        if (!_file) OpenFile();
        _file->Write(_values, _changed);
        // Has to come before clear(), which would hide that something was written.
        _backupIsStale |= !_changed.empty();
        _changed.clear();
        if (sync) _file->Sync();
        if (std::exchange(_trouble, SaveTrouble::None) != SaveTrouble::None) Log::Info("Saving works again.");
    } catch (const std::runtime_error& error) {
        // Closing the file takes a half-made transaction back.
        _file.reset();
        // Damage met while saving makes the next try set the file aside and write a new one from
        // memory. A repair already due stays as it is.
        if (_repair == Repair::None && dynamic_cast<const DamagedSaveError*>(&error)) _repair = Repair::SetAside;
        _commitsUntilRetry = CommitsBetweenRetries;
        const auto* saveError = dynamic_cast<const SaveError*>(&error);
        // exchange returns the former trouble, so only the first of several failures in a row is
        // logged. It also stores the new one, which Describe then reads.
        if (std::exchange(_trouble, saveError ? saveError->trouble : SaveTrouble::Other) == SaveTrouble::None) {
            Log::Error("Cannot save to {}: {}. The game goes on and saves as soon as it can.", _path,
                       Describe(_trouble, error.what()));
        }
    }
}

void SqliteSettings::OpenFile() {
    if (!_lock.Acquire()) throw SaveError("its folder cannot be created", TroubleOf(errno));
    if (_repair == Repair::SetAside) {
        Log::Warning("The damaged save is kept as {}.", SaveFile::SetAside(_path));
        _repair = Repair::Create;
    } else if (_repair == Repair::Create && !IsAbsent(_path)) {
        // Its disk was not there when the game started.
        Log::Warning("A saved game has turned up since the start; it is kept as {}.", SaveFile::SetAside(_path));
    }
    // The new file gets the whole map, not just the changed keys. If Replace throws, _repair keeps
    // its value and the next try comes here again.
    if (_repair == Repair::Create || IsAbsent(_path)) {
        SaveFile::Replace(_path, _values);
        _repair = Repair::None;
    }
    _file.emplace(_path);
}

}  // namespace platform
