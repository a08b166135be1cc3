#include "platform/config/file_remote_config.h"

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

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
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
    _text = ReadFile(_path);
    const bool fetched = _text && Parse().error.empty();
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

void FileRemoteConfig::Watch() {
    Post({this, &FileRemoteConfig::Watch}, WatchInterval);
    std::optional<std::string> text = ReadFile(_path);
    // Editors remove the file for a moment when they save it, so a missing file is no update.
    if (!text || text == _text) return;
    _text = std::move(text);
    const ConfigUpdate update = Parse();
    if (!update.error.empty() || !update.updatedKeys.empty()) ConfigUpdated.Raise(update);
}

ConfigUpdate FileRemoteConfig::Parse() {
    ConfigUpdate update;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*_text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (!document.is_object()) update.error = "it must hold one object of keys and values";
    } catch (const nlohmann::json::exception& error) {
        update.error = error.what();
    }
    if (!update.error.empty()) {
        Log::Error("{} is ignored: {}", _path, update.error);
        return update;
    }

    ConfigValues values;
    for (const auto& [key, json] : document.items()) {
        const std::optional<ConfigValue> value = ToValue(json);
        const std::optional<ConfigValue> fallback = Find(_defaults, key);
        if (!value || (fallback && !value->CanReplace(*fallback))) {
            Log::Error("{}: the value of \"{}\" is of the wrong type; its default stays.", _path, key);
            continue;
        }
        if (!fallback && !_defaults.empty()) Log::Warning("{}: the game has no setting \"{}\".", _path, key);
        values.emplace(key, *value);
    }
    update.updatedKeys = ChangedKeys(_fetched, values);
    _fetched = std::move(values);
    return update;
}

}  // namespace platform
