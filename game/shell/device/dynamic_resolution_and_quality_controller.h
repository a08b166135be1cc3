#pragma once

#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace game {

/// Trades resolution and quality for frame rate, until the frame rate stops improving. Then it retires for good.
class DynamicResolutionAndQualityController : public Singleton<DynamicResolutionAndQualityController> {
public:
    static void Describe(Type<DynamicResolutionAndQualityController>& type);

    static bool AdjustmentsCompleted();
    static void SetAdjustmentsCompleted(bool completed);
    /// Discards the message.
    static void Log(std::string_view /*message*/) {}

private:
    /// The mean frame rate over a stretch of game time.
    struct Meter {
        /// Gives the mean, and starts afresh, when this frame completes `period` seconds.
        std::optional<float> Sample(float frameTime, float period);

        float elapsed = 0;
        double sum = 0;
        int samples = 0;
    };

    void OnFrame() override;
    void Adjust(float averageFps);
    void Evaluate(float averageFps);

    float targetFrameRate = 50;
    float adjustmentInterval = 5;  ///< Seconds.
    float evaluationPeriod = 30;   ///< Seconds.
    float resolutionScalingFactor = 0.95f;
    float minScalingFactor = 0.8f;
    float maxScalingFactor = 1;
    int minEvaluationCount = 5;
    bool adjustmentsEnabled = true;

    Meter fpsBuffer;
    Meter evaluationFPS;
    float previousAverageFPS = 0;  ///< 0 before the first evaluation.
    int evaluationCount = 0;
};

/// Marks where a frame counter would go. It does nothing.
class FPSDisplay : public Component {};

}  // namespace game
