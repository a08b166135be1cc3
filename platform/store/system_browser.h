#pragma once

#include "platform/store/store.h"

namespace platform {

/// Opens https addresses in the player's browser. Anything else could start a program, and is refused.
class SystemBrowser : public Browser {
public:
    /// Without a device around the game, addresses are only logged.
    explicit SystemBrowser(bool onDevice) : _onDevice(onDevice) {}

    void OpenAddress(const std::string& address) override;

private:
    bool _onDevice;
};

}  // namespace platform
