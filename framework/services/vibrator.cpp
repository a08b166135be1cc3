/*
 * Passes presets to the platform's haptics when the game's setting allows it, and holds back light
 * and heavy impacts with a flag for each.
 */
#include "framework/services/vibrator.h"

#include "framework/services/coroutine_controller.h"
#include "framework/services/game_link.h"

namespace framework {
namespace {

constexpr float BuzzAmplitude = 1;
constexpr float BuzzFrequency = 0;
constexpr float BuzzSeconds = 0.2f;

}  // namespace

void VibrationController::Haptic(HapticPreset preset) {
    if (GameLink::Current().vibrationEnabled()) Service<platform::Haptics>().PlayPreset(preset);
}

void VibrationController::Vibrate() {
    Service<platform::Haptics>().PlayConstant(BuzzAmplitude, BuzzFrequency, BuzzSeconds);
}

void VibrationController::StopHaptics() {
    Service<platform::Haptics>().Stop();
}

void VibrationController::Limited(HapticPreset preset, bool& isPlaying, float interval) {
    if (isPlaying) return;
    Haptic(preset);
    isPlaying = true;
    // The controller owns this call, so the call is dropped if the controller goes first, and the
    // captured reference to its flag is not used after that. Even an interval of 0 clears the flag
    // only in a later frame.
    CoroutineController::DoAfterGivenTime(interval, {this, [&isPlaying] { isPlaying = false; }});
}

VibrationController& Vibrator::Controller() {
    return *VibrationController::Instance();
}

}  // namespace framework
