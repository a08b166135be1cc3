#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace platform {

/// The core that the device's online services need before any of them is used.
class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    /// `done` runs after the call has returned: with nothing on success, otherwise with the failure's message.
    virtual void Initialize(const std::string& environment, engine::Callback<std::optional<std::string>> done) = 0;
};

}  // namespace platform
