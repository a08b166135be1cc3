/*
 * Steers the resolution scale and quality level towards a target frame rate until the rate stops
 * improving. OnFrame feeds two meters with their own periods: one average goes to Adjust, which
 * changes the settings, the other to Evaluate, which decides when to stop. The stop is saved, so
 * later frames and later runs skip the tuning until the flag is cleared.
 */
#include "game/shell/device/dynamic_resolution_and_quality_controller.h"

#include "engine/render/quality.h"
#include "framework/saved/saved.h"

namespace game {

namespace {

using Tuner = DynamicResolutionAndQualityController;

constexpr const char* CompletedKey = "AdjustmentsCompleted";

// Frames a second.
constexpr float Tolerance = 5;
constexpr float QualityHeadroom = 7;
constexpr float ClearDrop = 5;

}  // namespace

void Tuner::Describe(Type<Tuner>& type) {
    type.Field("targetFrameRate", &Tuner::targetFrameRate)
        .Field("adjustmentInterval", &Tuner::adjustmentInterval)
        .Field("evaluationPeriod", &Tuner::evaluationPeriod)
        .Field("resolutionScalingFactor", &Tuner::resolutionScalingFactor)
        .Field("minScalingFactor", &Tuner::minScalingFactor)
        .Field("maxScalingFactor", &Tuner::maxScalingFactor)
        .Field("minEvaluationCount", &Tuner::minEvaluationCount)
        .Field("adjustmentsEnabled", &Tuner::adjustmentsEnabled);
}

bool Tuner::AdjustmentsCompleted() {
    return Saved::Read(CompletedKey, false);
}

void Tuner::SetAdjustmentsCompleted(bool completed) {
    Saved::Write(CompletedKey, completed);
}

std::optional<float> Tuner::Meter::Sample(float frameTime, float period) {
    elapsed += frameTime;
    // Averages the rates of single frames, so frames of 0.01 and 0.03 seconds give about 67, not
    // 50. The frame time must not be zero, which OnFrame checks.
    sum += 1 / frameTime;
    ++samples;
    if (elapsed < period) return {};
    // Empties the meter for the next period while its sums are still being read.
    const Meter full = std::exchange(*this, {});
    return float(full.sum / full.samples);
}

void Tuner::OnFrame() {
    const float frameTime = Time::Delta();
    if (!adjustmentsEnabled || frameTime <= 0 || AdjustmentsCompleted()) return;
    if (const auto average = fpsBuffer.Sample(frameTime, adjustmentInterval)) Adjust(*average);
    if (const auto average = evaluationFPS.Sample(frameTime, evaluationPeriod)) Evaluate(*average);
}

// With a target of 60, an average below 55 lowers scale and level, one above 65 raises the scale,
// and one above 67 raises the level too. From 55 to 65 nothing changes.
void Tuner::Adjust(float averageFps) {
    const float scale = Quality::ResolutionScale();
    if (averageFps < targetFrameRate - Tolerance) {
        if (scale > minScalingFactor) {
            // The factor has to lie between 0 and 1 for this to lower the scale: 0.9 takes 1 to
            // 0.9, and the division below takes it back.
            Quality::SetResolutionScale(std::max(scale * resolutionScalingFactor, minScalingFactor));
        }
        Quality::SetLevel(Quality::Level() - 1);
    } else if (averageFps > targetFrameRate + Tolerance) {
        if (scale < maxScalingFactor) {
            Quality::SetResolutionScale(std::min(scale / resolutionScalingFactor, maxScalingFactor));
        }
        if (averageFps > targetFrameRate + QualityHeadroom) Quality::SetLevel(Quality::Level() + 1);
    }
}

void Tuner::Evaluate(float averageFps) {
    const float previous = std::exchange(previousAverageFPS, averageFps);
    // Zero means that there is no earlier average. The first one only sets the baseline and is not
    // counted.
    if (previous == 0) return;
    ++evaluationCount;
    const float change = averageFps - previous;
    // After 53, an average of 50 is a stall, 54 is still a gain, and 45 is a clear drop; the last
    // two keep the tuning going.
    const bool stalled = change > -ClearDrop && change <= 0;
    if (stalled && evaluationCount >= minEvaluationCount) SetAdjustmentsCompleted(true);
}

}  // namespace game
