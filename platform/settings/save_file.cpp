#include "platform/settings/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/file_kind.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Connection = SaveFile::Connection;
using Value = SavedSettings::Value;

constexpr const char* LogSuffix = "-wal";
constexpr const char* LogIndexSuffix = "-shm";
constexpr const char* DraftSuffix = ".new";

// Each frame's transaction adds whole pages to the log, so without a bound a save of a few pages grows a log of
// megabytes, and a disk with less room than that refuses every frame. Copying the log into the file this often keeps
// it below about 200 KB, and the limit gives back the room that a larger transaction took.
constexpr int PagesBetweenCheckpoints = 40;
constexpr int LogBytesKept = 128 << 10;

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const char* message = sqlite3_errmsg(database);
    // Our statements are fixed, so a plain error means that the table is not the one we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedSaveError(message);
    if ((result & 0xff) == SQLITE_FULL) throw SaveError(message, SaveTrouble::DiskFull);
    if ((result & 0xff) == SQLITE_READONLY) throw SaveError(message, SaveTrouble::ReadOnly);
    if ((result & 0xff) != SQLITE_IOERR && (result & 0xff) != SQLITE_CANTOPEN) throw SaveError(message);
    // SQLite keeps the system's error for some failures only; for the others `errno` still holds it.
    const int systemError = sqlite3_system_errno(database);
    throw SaveError(message, TroubleOf(systemError != 0 ? systemError : errno));
}

void Check(const std::error_code& error) {
    if (error) throw SaveError(error.message(), TroubleOf(error.value()));
}

/// SQLite would wait for ever on a pipe, and call a folder an empty database.
void RequirePlainFile(const std::string& path, std::string_view subject = "it") {
    if (const std::string_view kind = KindInsteadOf(fs::file_type::regular, path); !kind.empty()) {
        throw SaveError(fmt::format("{} is {}, not a file", subject, kind));
    }
}

Connection Open(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    Connection connection(database, sqlite3_close);
    Check(database, result);
    return connection;
}

void RequirePlainLog(const std::string& path) {
    for (const char* suffix : {LogSuffix, LogIndexSuffix}) RequirePlainFile(path + suffix, path + suffix);
}

/// The file, and its log and the log's index when they are there.
Connection OpenPlainFiles(const std::string& path, int flags) {
    RequirePlainFile(path);
    RequirePlainLog(path);
    return Open(path, flags);
}

void Execute(const Connection& connection, const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(const Connection& connection, const char* sql) : _database(connection.get()) {
        Check(_database, sqlite3_prepare_v2(_database, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// False when there is no further row.
    bool Step() {
        const int result = sqlite3_step(_statement);
        Check(_database, result);
        return result == SQLITE_ROW;
    }

    template <class... Parameters>
    void Run(const Parameters&... parameters) {
        int index = 0;
        (Check(_database, Bind(++index, parameters)), ...);
        Step();
        sqlite3_reset(_statement);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }

    Value Column(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 whole = sqlite3_column_int64(_statement, column);
                return std::in_range<int>(whole) ? Value(static_cast<int>(whole)) : Value();
            }
            case SQLITE_FLOAT: {
                const double real = sqlite3_column_double(_statement, column);
                return std::abs(real) <= std::numeric_limits<float>::max() ? Value(static_cast<float>(real)) : Value();
            }
            case SQLITE_TEXT: return Text(column);
            default: return {};
        }
    }

private:
    int Bind(int index, std::monostate) { return sqlite3_bind_null(_statement, index); }
    int Bind(int index, int value) { return sqlite3_bind_int(_statement, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(_statement, index, static_cast<double>(value)); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int index, const Value& value) {
        return std::visit([&](const auto& held) { return Bind(index, held); }, value);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

constexpr const char* StoreSql = "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)";

bool HoldsData(const std::string& path) {
    std::error_code error;
    return fs::file_size(path, error) > 0 && !error;
}

void RemoveLog(const std::string& path) {
    for (const char* suffix : {LogSuffix, LogIndexSuffix}) {
        std::error_code error;
        fs::remove(path + suffix, error);
        Check(error);
    }
}

/// Names the file in the way that lets SQLite read it without creating anything beside it.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char letter : path) uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    return uri + "?immutable=1";
}

SaveFile::Values ReadAll(const Connection& connection) {
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw DamagedSaveError("it fails the integrity check");

    SaveFile::Values values;
    Statement rows(connection, "SELECT key, value FROM settings");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Column(1));
    return values;
}

}  // namespace

SaveTrouble TroubleOf(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveTrouble::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveTrouble::ReadOnly;
        case ENOENT:
        case ENOTDIR:
        case ENODEV: return SaveTrouble::FolderGone;
        default: return SaveTrouble::Other;
    }
}

SaveFile::Values SaveFile::Read(const std::string& path) {
    RequirePlainFile(path);
    // SQLite would take an empty file for a new database and throw its log away.
    std::error_code error;
    if (fs::is_empty(path, error)) throw DamagedSaveError("the file is empty");
    // A log is left when the game was killed. It holds the latest frames, which an immutable read would miss.
    if (HoldsData(path + LogSuffix)) return ReadAll(Open(path, SQLITE_OPEN_READONLY));
    return ReadAll(Open(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
}

void SaveFile::RequireRoomBeside(const std::string& path, const std::string& backup) {
    RequirePlainLog(path);
    RequirePlainFile(backup, backup);
    for (const std::string& draft : {path + DraftSuffix, backup + DraftSuffix}) {
        std::error_code error;
        if (fs::is_directory(draft, error) && !fs::is_empty(draft, error)) {
            throw SaveError(fmt::format("{} is a folder that is not empty", draft));
        }
    }
}

void SaveFile::Replace(const std::string& path, const Values& values) {
    const std::string draft = path + DraftSuffix;
    std::error_code error;
    fs::remove(draft, error);
    try {
        {
            const Connection connection = Open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            Execute(connection, "PRAGMA journal_mode = OFF; BEGIN; CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
            Statement store(connection, StoreSql);
            for (const auto& [key, value] : values) store.Run(key, value);
            Execute(connection, "COMMIT; PRAGMA journal_mode = WAL");
        }
        RemoveLog(path);
        fs::rename(draft, path, error);
        Check(error);
    } catch (const SaveError&) {
        // A draft left behind would hold room that a nearly full disk lacks.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

std::string SaveFile::SetAside(const std::string& path) {
    RequirePlainFile(path);
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", path, ++number);
    } while (fs::exists(aside, error));

    // A copy, not a move: with no file at `path`, a game killed right now would start from nothing the next time.
    for (const char* suffix : {"", LogSuffix}) {
        if (!fs::exists(path + suffix, error) || fs::copy_file(path + suffix, aside + suffix, error)) continue;
        std::error_code ignored;
        fs::remove(aside, ignored);
        fs::remove(aside + suffix, ignored);
        Check(error);
    }
    return aside;
}

SaveFile::SaveFile(const std::string& path) : _connection(OpenPlainFiles(path, SQLITE_OPEN_READWRITE)) {
    // Going on would leave a read-only log behind, which would block saving even after the file is writable again.
    if (sqlite3_db_readonly(_connection.get(), "main") == 1) {
        throw SaveError("the file is read-only", SaveTrouble::ReadOnly);
    }
    // In this mode a transaction survives the end of the process without waiting for the disk.
    Execute(_connection, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    const std::string logBounds = fmt::format("PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}",
                                              PagesBetweenCheckpoints, LogBytesKept);
    Execute(_connection, logBounds.c_str());
}

void SaveFile::Write(const Values& values, const Keys& changed) {
    if (changed.empty()) return;
    try {
        WriteTransaction(values, changed);
    } catch (const SaveError& error) {
        if (error.trouble != SaveTrouble::DiskFull) throw;
        // The log may hold the room that the disk lacks: copy it into the file, which gives its room back, and try
        // once more. On a nearly full disk this keeps saving instead of failing whenever the log has grown.
        if (!sqlite3_get_autocommit(_connection.get())) Execute(_connection, "ROLLBACK");
        Sync();
        WriteTransaction(values, changed);
    }
}

void SaveFile::WriteTransaction(const Values& values, const Keys& changed) {
    Statement store(_connection, StoreSql);
    Statement erase(_connection, "DELETE FROM settings WHERE key = ?");
    Execute(_connection, "BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end()) {
            store.Run(key, found->second);
        } else {
            erase.Run(key);
        }
    }
    Execute(_connection, "COMMIT");
}

void SaveFile::Sync() {
    // Also empties the log, which is the most a paused game should leave behind.
    Execute(_connection, "PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace platform
