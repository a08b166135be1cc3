#pragma once

#include "framework/services/singleton.h"
#include "platform/haptics/haptics.h"

namespace framework {

using platform::HapticPreset;

/// Plays haptic presets while the player has vibration switched on. Call it through `Vibrator`.
class VibrationController : public Singleton<VibrationController> {
public:
    void Haptic(HapticPreset preset);
    /// Dropped until `interval` game seconds after the last one, and always for the rest of its frame.
    void Light(float interval = 0) { Limited(HapticPreset::LightImpact, _isLightPlaying, interval); }
    void Heavy(float interval = 0) { Limited(HapticPreset::HeavyImpact, _isHeavyPlaying, interval); }
    void Medium() { Haptic(HapticPreset::MediumImpact); }
    void SoftImpact() { Haptic(HapticPreset::SoftImpact); }
    void Success() { Haptic(HapticPreset::Success); }
    void Failure() { Haptic(HapticPreset::Failure); }

    /// A short buzz, whatever the player's setting.
    void Vibrate();
    void StopHaptics();

private:
    void Limited(HapticPreset preset, bool& isPlaying, float interval);

    bool _isLightPlaying = false;
    bool _isHeavyPlaying = false;
};

/// Reaches the scene's `VibrationController` from anywhere: `Vibrator::Light()`.
class Vibrator {
public:
    static void Haptic(HapticPreset preset) { Controller().Haptic(preset); }
    static void Light(float interval = 0) { Controller().Light(interval); }
    static void Heavy(float interval = 0) { Controller().Heavy(interval); }
    static void Medium() { Controller().Medium(); }
    static void SoftImpact() { Controller().SoftImpact(); }
    static void Success() { Controller().Success(); }
    static void Failure() { Controller().Failure(); }
    static void Vibrate() { Controller().Vibrate(); }
    static void StopHaptics() { Controller().StopHaptics(); }

private:
    static VibrationController& Controller();
};

}  // namespace framework
