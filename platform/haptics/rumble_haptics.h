#pragma once

#include <memory>

#include "platform/haptics/haptics.h"

namespace platform {

/// Rumbles the first game controller, or else a phone's own motor. With neither it does nothing.
std::unique_ptr<Haptics> MakeRumbleHaptics();

/// For a game without a device around it.
class NoHaptics : public Haptics {
public:
    void PlayPreset(HapticPreset /*preset*/) override {}
    void PlayConstant(float /*amplitude*/, float /*frequency*/, float /*seconds*/) override {}
    void Stop() override {}
};

}  // namespace platform
