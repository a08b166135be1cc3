#pragma once

namespace platform {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The device's vibration motor. A new pattern replaces the one that is playing.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void PlayPreset(HapticPreset preset) = 0;
    /// `amplitude` and `frequency` run from 0 to 1.
    virtual void PlayConstant(float amplitude, float frequency, float seconds) = 0;
    virtual void Stop() = 0;
};

}  // namespace platform
