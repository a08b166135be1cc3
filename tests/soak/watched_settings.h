#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/settings/sqlite_settings.h"

namespace game {

/// The real save file, with a view of what the game asks of it.
class WatchedSettings : public platform::SavedSettings, public engine::Entity {
public:
    explicit WatchedSettings(const std::string& folder);

    const platform::SaveFile::Values& Values() const { return _values; }
    /// Also those that have never been written.
    const platform::SaveFile::Keys& KeysRead() const { return _keysRead; }

    void DeleteKey(std::string_view key) override;
    void Flush() override;
    platform::SaveTrouble Trouble() const override { return _file->Trouble(); }

    /// Changes are about to go to the file as one transaction. True for a flush, false for the end of a frame.
    engine::Event<bool> Committing;

private:
    const Value* Find(std::string_view key) const override;
    void Store(std::string_view key, Value value) override;
    void Announce(bool isFlush);

    std::optional<platform::SqliteSettings> _file;
    platform::SaveFile::Values _values;
    mutable platform::SaveFile::Keys _keysRead;
    bool _changed = false;
};

}  // namespace game
