/*
 * Passes each write on to the real settings file and keeps a copy of the values, from which reads
 * are answered. However many changes come in between, a commit or flush raises at most one event,
 * and does so before the file does its own part.
 */
#include "tests/soak/watched_settings.h"

#include <filesystem>
#include <utility>

#include "engine/scene/world.h"

namespace game {

WatchedSettings::WatchedSettings(const std::string& folder) {
    // Before the file subscribes, so that this hears of a commit first.
    engine::World::On(engine::Phase::Commit).Subscribe(this, [this] { Announce(false); });
    _file.emplace(folder);
    if (const auto path = folder + "/save.db"; std::filesystem::exists(path)) _values = platform::SaveFile::Read(path);
}

void WatchedSettings::DeleteKey(std::string_view key) {
    // Deleting a key that is not held leaves the flag as it was, and an earlier change stays
    // noted.
    _changed |= _values.erase(std::string(key)) > 0;
    _file->DeleteKey(key);
}

void WatchedSettings::Flush() {
    Announce(true);
    _file->Flush();
}

const WatchedSettings::Value* WatchedSettings::Find(std::string_view key) const {
    // Noted before the lookup, so that a key without a value is recorded too.
    if (!_keysRead.contains(key)) _keysRead.emplace(key);
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void WatchedSettings::Store(std::string_view key, Value value) {
    if (const int* whole = std::get_if<int>(&value)) _file->SetInt(key, *whole);
    if (const float* real = std::get_if<float>(&value)) _file->SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) _file->SetString(key, *text);
    Value& held = _values[std::string(key)];
    _changed |= held != value;
    held = std::move(value);
}

void WatchedSettings::Announce(bool isFlush) {
    // The flag is cleared before the event goes out, so a change made by a listener counts towards
    // the next announcement.
    if (std::exchange(_changed, false)) Committing.Raise(isFlush);
}

}  // namespace game
