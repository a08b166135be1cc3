#pragma once

#include "platform/completions.h"
#include "platform/config/online_services.h"

namespace platform {

/// The local services need no connection, so starting them always succeeds.
class LocalOnlineServices : public OnlineServices, public engine::Entity {
public:
    void Initialize(const std::string& /*environment*/, engine::Callback<std::optional<std::string>> done) override {
        PostResult(this, std::move(done), std::nullopt);
    }
};

}  // namespace platform
