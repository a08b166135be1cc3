#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale; real time always runs.
enum class Clock { Game, Real };

/// The current world's game and real clocks, in seconds.
class Time {
public:
    static constexpr float Step = 0.02f;     ///< Game time of one physics step.
    static constexpr float MaxDelta = 0.1f;  ///< A longer frame counts as this long.

    /// Game time since the last frame; `Step` during a physics step.
    static float Delta();
    static float RealDelta();
    static float Delta(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }
    static double Now();
    static double RealNow();
    static double Now(Clock clock) { return clock == Clock::Game ? Now() : RealNow(); }

    static float Scale();
    /// 0 stops game time.
    static void SetScale(float scale);

    static std::uint64_t Frame();
    static bool InPhysicsStep();
    /// How far this frame lies between the last physics step (0) and the next (1).
    static float StepFraction();

private:
    friend class World;

    static void BeginFrame(double realSeconds, bool paused);
    /// Starts the next physics step that is due in this frame; false when none is left.
    static bool NextStep();
};

}  // namespace engine
