/*
 * Keeps a world's clocks and divides game time into fixed physics steps. BeginFrame adds the
 * frame's time to the clocks and to a backlog; NextStep then takes one step at a time from that
 * backlog. It has to be called until it returns false, since that last call also ends the state in
 * which Delta() reports the step length.
 */
#include "engine/core/time.h"

#include "engine/core/math.h"
#include "engine/core/per_world.h"

namespace engine {

namespace {

/// Keeps rounding from putting off a step that is due exactly.
constexpr double StepTolerance = 1e-7;

struct Clocks {
    double now = 0;
    double realNow = 0;
    double unstepped = 0;  ///< Game time that physics has yet to cover.
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    bool inStep = false;
};
PerWorld<Clocks> clocks;

}  // namespace

float Time::Delta() {
    return clocks->inStep ? Step : clocks->delta;
}

float Time::RealDelta() {
    return clocks->realDelta;
}

double Time::Now() {
    return clocks->now;
}

double Time::RealNow() {
    return clocks->realNow;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    // With 0 as the first argument, a NaN also ends up as 0.
    clocks->scale = std::max(0.f, scale);
}

std::uint64_t Time::Frame() {
    return clocks->frame;
}

bool Time::InPhysicsStep() {
    return clocks->inStep;
}

float Time::StepFraction() {
    // The tolerance in NextStep can leave the backlog slightly below zero, hence the clamp.
    return Clamp01(float(clocks->unstepped / Step));
}

void Time::BeginFrame(double realSeconds, bool paused) {
    Clocks& time = *clocks;
    // The cap bounds the steps a long stall can cause: 0.1 s at scale 1 adds five.
    const double real = std::clamp(realSeconds, 0.0, double(MaxDelta));
    const double game = paused ? 0 : real * time.scale;
    time.realDelta = float(real);
    time.delta = float(game);
    time.realNow += real;
    time.now += game;
    time.unstepped += game;
    ++time.frame;
}

bool Time::NextStep() {
    Clocks& time = *clocks;
    time.inStep = time.unstepped + StepTolerance >= Step;
    // What is left carries over to later frames: a backlog of 0.05 gives two steps and leaves
    // 0.01, a StepFraction of 0.5.
    if (time.inStep) time.unstepped -= Step;
    return time.inStep;
}

}  // namespace engine
