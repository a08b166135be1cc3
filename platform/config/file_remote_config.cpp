#include "platform/config/file_remote_config.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/completions.h"

namespace platform {
namespace {

using namespace engine;

constexpr double WatchInterval = 1;
/// Bytes. The game's settings fill a few kilobytes; a file far larger is a mistake, and reading it every second
/// would stall the game.
constexpr std::uintmax_t LargestFile = 1 << 20;
/// Settings that the game does not have are named up to this many; the rest are only counted.
constexpr int MostUnknownKeysNamed = 5;
/// Stands in the text for a number beyond the range of a double, so that it spoils its own key and not the whole file.
/// It begins with a NUL, written \u0000 in JSON, which no real setting holds.
constexpr std::string_view OutOfRange{"\0out of range", 13};

enum class FileState { Missing, TooLarge, Read };

FileState ReadFile(const std::string& path, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return FileState::Missing;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > LargestFile) return FileState::TooLarge;
    std::ostringstream read;
    read << std::ifstream(path, std::ios::binary).rdbuf();
    text = read.str();
    return text.size() > LargestFile ? FileState::TooLarge : FileState::Read;
}

/// The end of the string, comment or number at `at` in JSON text, or `at` itself when none starts there.
std::size_t SkipToken(std::string_view text, std::size_t at) {
    if (text[at] == '"') {
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                return i + 1;
            }
        }
        return text.size();
    }
    if (text.substr(at, 2) == "//") return std::min(text.find('\n', at), text.size());
    if (text.substr(at, 2) == "/*") {
        const std::size_t end = text.find("*/", at + 2);
        return end == std::string_view::npos ? text.size() : end + 2;
    }
    if (text[at] == '-' || std::isdigit(static_cast<unsigned char>(text[at]))) {
        return std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
    }
    return at;
}

/// `text` with `OutOfRange` in place of each number too large for a double, which the parser would refuse.
std::string MarkOutOfRange(std::string_view text) {
    std::string marked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = SkipToken(text, at);
        if (end == at) {
            ++at;
            continue;
        }
        const bool isNumber = text[at] == '-' || std::isdigit(static_cast<unsigned char>(text[at]));
        if (isNumber && std::isinf(std::strtod(std::string{text.substr(at, end - at)}.c_str(), nullptr))) {
            marked.append(text.substr(copied, at - copied))
                .append("\"\\u0000")
                .append(OutOfRange.substr(1))
                .append("\"");
            copied = end;
        }
        at = end;
    }
    return copied == 0 ? std::string{text} : marked.append(text.substr(copied));
}

std::optional<ConfigValue> ToValue(const nlohmann::json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

std::optional<ConfigValue> Find(const ConfigValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional{found->second};
}

std::vector<std::string> ChangedKeys(const ConfigValues& before, const ConfigValues& after) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : after) {
        if (Find(before, key) != value) keys.push_back(key);
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key)) keys.push_back(key);
    }
    return keys;
}

}  // namespace

void FileRemoteConfig::CheckDependencies(Callback<bool> done) {
    PostResult(this, std::move(done), true);
}

void FileRemoteConfig::SetDefaults(ConfigValues defaults, Action done) {
    _defaults = std::move(defaults);
    Post(std::move(done));
}

void FileRemoteConfig::Fetch(Action done) {
    if (_info.lastFetchStatus == FetchStatus::NoFetchYet) Post({this, &FileRemoteConfig::Watch}, WatchInterval);
    const bool fetched = Read() && Parse().error.empty();
    _info = {fetched ? FetchStatus::Success : FetchStatus::Failure, Time::RealNow()};
    Post(std::move(done));
}

void FileRemoteConfig::Activate(Action done) {
    _active = _fetched;
    Post(std::move(done));
}

std::optional<ConfigValue> FileRemoteConfig::GetValue(std::string_view key) const {
    std::optional<ConfigValue> active = Find(_active, key);
    return active ? active : Find(_defaults, key);
}

bool FileRemoteConfig::Read() {
    std::string text;
    const FileState state = ReadFile(_path, text);
    if (state != FileState::TooLarge) _isTooLarge = false;
    if (state == FileState::Missing) return false;
    if (state == FileState::TooLarge) {
        if (!std::exchange(_isTooLarge, true)) {
            Log::Error("{} is ignored: it is larger than {} bytes, far more than any settings need.", _path,
                       LargestFile);
        }
        _text.reset();
        return false;
    }
    _text = std::move(text);
    return true;
}

void FileRemoteConfig::Watch() {
    Post({this, &FileRemoteConfig::Watch}, WatchInterval);
    const std::optional<std::string> before = _text;
    // Editors remove the file for a moment when they save it, so a missing file is no update.
    if (!Read() || _text == before) return;
    const ConfigUpdate update = Parse();
    if (!update.error.empty() || !update.updatedKeys.empty()) ConfigUpdated.Raise(update);
}

ConfigUpdate FileRemoteConfig::Parse() {
    ConfigUpdate update;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(MarkOutOfRange(*_text), nullptr, /*allow_exceptions=*/true,
                                         /*ignore_comments=*/true);
        if (!document.is_object()) update.error = "it must hold one object of keys and values";
    } catch (const nlohmann::json::exception& error) {
        update.error = error.what();
    }
    if (!update.error.empty()) {
        Log::Error("{} is ignored: {}", _path, update.error);
        return update;
    }

    ConfigValues values;
    int unknownKeys = 0;
    for (const auto& [key, json] : document.items()) {
        const std::optional<ConfigValue> value = ToValue(json);
        const std::optional<ConfigValue> fallback = Find(_defaults, key);
        // However many settings the game does not have, and whatever they hold, they are named only a few times.
        const bool unknown = !fallback && !_defaults.empty();
        if (unknown && ++unknownKeys <= MostUnknownKeysNamed) {
            Log::Warning("{}: the game has no setting \"{}\".", _path, key);
        }
        if (value == ConfigValue{std::string{OutOfRange}}) {
            if (!unknown) Log::Error("{}: the value of \"{}\" is out of range; its default stays.", _path, key);
            continue;
        }
        if (!value || (fallback && !value->CanReplace(*fallback))) {
            if (!unknown) Log::Error("{}: the value of \"{}\" is of the wrong type; its default stays.", _path, key);
            continue;
        }
        values.emplace(key, *value);
    }
    if (unknownKeys > MostUnknownKeysNamed) {
        Log::Warning("{}: the game has no setting of {} further names.", _path, unknownKeys - MostUnknownKeysNamed);
    }
    update.updatedKeys = ChangedKeys(_fetched, values);
    _fetched = std::move(values);
    return update;
}

}  // namespace platform
