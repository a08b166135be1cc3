#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "platform/config/config_value.h"

namespace platform {

using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

enum class FetchStatus { NoFetchYet, Success, Failure };

/// How the last fetch went.
struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    double fetchTime = 0;  ///< Real seconds since the game started.
};

/// A change made while the game runs. Its values are fetched, but count only after `Activate`.
struct ConfigUpdate {
    std::vector<std::string> updatedKeys;
    std::string error;  ///< Empty when all went well.
};

/// Tuning values that can change without a new build. Every `done` runs once, after the call has returned,
/// whatever the outcome.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// `done` learns whether the service can run on this device.
    virtual void CheckDependencies(engine::Callback<bool> done) = 0;
    virtual void SetDefaults(ConfigValues defaults, engine::Action done) = 0;
    /// Always asks afresh; `Info` has the outcome when `done` runs.
    virtual void Fetch(engine::Action done) = 0;
    virtual FetchInfo Info() const = 0;
    /// Puts the fetched values in force.
    virtual void Activate(engine::Action done) = 0;

    /// The value in force, else the default, else nothing.
    virtual std::optional<ConfigValue> GetValue(std::string_view key) const = 0;

    engine::Event<const ConfigUpdate&> ConfigUpdated;
};

}  // namespace platform
