#pragma once

#include <map>
#include <memory>

namespace engine::gl {

/// The device's copies of resources. A copy is deleted here, while the context is known to be current, and not by the
/// resource, which may outlive the context.
template <class Copy>
class DeviceCache {
public:
    /// Starts as a default `Copy`.
    Copy& For(const std::shared_ptr<const void>& resource) { return _copies[resource]; }

    void DropUnowned() {
        std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const void>, Copy, std::owner_less<>> _copies;
};

}  // namespace engine::gl
