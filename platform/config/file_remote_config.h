#pragma once

#include "platform/config/remote_config.h"

namespace platform {

/// Remote configuration from a JSON file holding one flat object. Without the file a fetch fails. From the first
/// fetch on, an edit of the file is a real-time update. A bad file or value is logged and changes nothing; a bad value
/// spoils only its own key. A file of more than a megabyte is refused unread.
class FileRemoteConfig : public RemoteConfig, public engine::Entity {
public:
    explicit FileRemoteConfig(std::string path) : _path(std::move(path)) {}

    void CheckDependencies(engine::Callback<bool> done) override;
    void SetDefaults(ConfigValues defaults, engine::Action done) override;
    void Fetch(engine::Action done) override;
    FetchInfo Info() const override { return _info; }
    void Activate(engine::Action done) override;
    std::optional<ConfigValue> GetValue(std::string_view key) const override;

    const ConfigValues& Defaults() const { return _defaults; }

private:
    void Watch();
    /// Reads the file into `_text`; false when it is missing or too large.
    bool Read();
    /// Makes the values of `_text` the fetched ones, or says what is wrong with it.
    ConfigUpdate Parse();

    std::string _path;
    std::optional<std::string> _text;  ///< The file as it was last read.
    ConfigValues _defaults;
    ConfigValues _fetched;
    ConfigValues _active;
    FetchInfo _info;
    bool _isTooLarge = false;  ///< The file was refused for its size, which has been said.
};

}  // namespace platform
