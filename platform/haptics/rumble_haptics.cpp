/*
 * Plays haptic patterns as SDL rumble. A preset is turned into a pulse of strength, sharpness and
 * length, which then takes the same path as a constant pattern. That path looks for a game
 * controller at every play and falls back to the haptic device opened at construction.
 */
#include "platform/haptics/rumble_haptics.h"

#include <utility>

#include <SDL.h>

#include "engine/core/math.h"

namespace platform {
namespace {

constexpr Uint32 Subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

struct Pulse {
    float amplitude;
    float frequency;  ///< 0 is a dull thud, 1 a sharp tick.
    float seconds;
};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.3f, 1, 0.02f};
        case HapticPreset::Success: return {0.7f, 0.8f, 0.18f};
        case HapticPreset::Warning: return {0.7f, 0.4f, 0.22f};
        case HapticPreset::Failure: return {1, 0.1f, 0.4f};
        case HapticPreset::LightImpact: return {0.25f, 0.8f, 0.04f};
        case HapticPreset::MediumImpact: return {0.55f, 0.5f, 0.08f};
        case HapticPreset::HeavyImpact: return {1, 0.2f, 0.14f};
        case HapticPreset::RigidImpact: return {0.9f, 1, 0.04f};
        case HapticPreset::SoftImpact: return {0.3f, 0, 0.12f};
    }
    return {};
}

Uint16 MotorSpeed(float fraction) {
    // Clamped first, because converting a float outside the range of `Uint16` is undefined. 0.5
    // gives 32767.
    return Uint16(engine::Clamp01(fraction) * SDL_MAX_UINT16);
}

class RumbleHaptics : public Haptics {
public:
    // SDL counts the starts of a subsystem, so the destructor may undo only one that succeeded,
    // which `_started` remembers.
    RumbleHaptics() : _started(SDL_InitSubSystem(Subsystems) == 0) {
        if (_started && SDL_NumHaptics() > 0) _motor = SDL_HapticOpen(0);
        if (_motor) SDL_HapticRumbleInit(_motor);
    }
    RumbleHaptics(const RumbleHaptics&) = delete;

    /// Stopping the subsystems closes their devices.
    ~RumbleHaptics() override {
        if (_started) SDL_QuitSubSystem(Subsystems);
    }

    void PlayPreset(HapticPreset preset) override {
        const Pulse pulse = PulseOf(preset);
        PlayConstant(pulse.amplitude, pulse.frequency, pulse.seconds);
    }

    void PlayConstant(float amplitude, float frequency, float seconds) override {
        // A negative length becomes 0, since it would not fit the unsigned type; 0.5 seconds make
        // 500.
        const auto milliseconds = Uint32(std::max(seconds, 0.f) * 1000);
        if (FindController()) {
            // The frequency splits the strength between the low-frequency motor, given first, and
            // the high-frequency one: `HeavyImpact` (1 at 0.2) drives them at 0.8 and 0.2.
            SDL_GameControllerRumble(_controller, MotorSpeed(amplitude * (1 - frequency)),
                                     MotorSpeed(amplitude * frequency), milliseconds);
        } else if (_motor) {
            // This kind of rumble takes a strength but no pitch, so `frequency` has no effect
            // here.
            SDL_HapticRumblePlay(_motor, amplitude, milliseconds);
        }
    }

    void Stop() override {
        // Both are stopped, because a controller may have been found after a pattern began on
        // `_motor`.
        if (_controller) SDL_GameControllerRumble(_controller, 0, 0, 0);
        if (_motor) SDL_HapticRumbleStop(_motor);
    }

private:
    /// Controllers come and go while the game runs.
    bool FindController() {
        if (_controller && !SDL_GameControllerGetAttached(_controller)) {
            // Nulling the handle lets the search below pick another controller in the same call.
            SDL_GameControllerClose(std::exchange(_controller, nullptr));
        }
        // Ends at the first controller that opens; one that fails to open is passed over.
        for (int index = 0; _started && !_controller && index < SDL_NumJoysticks(); ++index) {
            if (SDL_IsGameController(index)) _controller = SDL_GameControllerOpen(index);
        }
        return _controller != nullptr;
    }

    bool _started;
    SDL_GameController* _controller = nullptr;
    SDL_Haptic* _motor = nullptr;
};

}  // namespace

std::unique_ptr<Haptics> MakeRumbleHaptics() {
    return std::make_unique<RumbleHaptics>();
}

}  // namespace platform
