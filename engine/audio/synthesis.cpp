/*
 * Renders a recipe to mono float samples and resamples them for other pitches. Synthesise sums the
 * layers into one buffer, saturates it if asked, adds the echo and scales the result to the wanted
 * peak. Within a layer, pitch, loudness slope and filter tuning are refreshed once per control
 * period, while oscillator, filter and level advance at every sample. The ranges checked when
 * content is read keep the arithmetic defined.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float SampleTime = 1.f / Sound::SampleRate;
constexpr float ReleaseTime = 0.004f;  // Even a held note fades over this long, or it would end in a click.
constexpr float InaudibleEcho = 0.01f;
constexpr std::size_t ControlPeriod = 16;  // Samples between updates of what changes slowly.

std::size_t SampleCount(float seconds) {
    return std::size_t(seconds * Sound::SampleRate);
}

float SineOfTurns(float turns) {
    return std::sin(2 * Pi * turns);
}

// Moves by equal ratios in equal times, as pitch is heard: from 100 to 400 the halfway value is
// 200, not 250. Both ends must be above 0.
float Glide(Vec2 ends, float progress) {
    return ends.x * std::pow(ends.y / ends.x, progress);
}

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    // The distance to the jump, in samples. With step 0.01 and phase 0.995 it is 0.5, so the
    // rounding is 0.25 and the output 0.74 instead of 0.99. At the jump itself both sides meet at
    // 0.
    const float distance = std::min(phase, 1 - phase) / step;
    const float rounding = distance < 1 ? (1 - distance) * (1 - distance) : 0;
    return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
}

float Oscillate(SoundWave wave, float turns, float step, RandomGenerator& noise) {
    // Rounding down also wraps negative turns, which ring modulation can produce: -0.25 becomes
    // 0.75.
    const float phase = turns - std::floor(turns);
    switch (wave) {
        case SoundWave::Sine: return SineOfTurns(phase);
        case SoundWave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        // Subtracting a saw half a turn away cancels the slopes and leaves -1 in the first half
        // and 1 in the second, with both jumps rounded.
        case SoundWave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
        case SoundWave::Saw: return Saw(phase, step);
        case SoundWave::Noise: return noise.Range(-1.f, 1.f);
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        // The tangent is positive and finite only for cutoffs below half the sample rate, 22050,
        // which the limit of 20000 on cutoff respects.
        _gain = std::tan(Pi * cutoff * SampleTime);
        _damping = 1 / resonance;
    }

    float Apply(SoundFilter kind, float input) {
        if (kind == SoundFilter::None) return input;
        const float band = (_band + _gain * (input - _low)) / (1 + _gain * (_gain + _damping));
        const float low = _low + _gain * band;
        // Both states carry over to the next sample, so each input must pass through exactly once
        // and in order.
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        if (kind == SoundFilter::LowPass) return low;
        return kind == SoundFilter::BandPass ? band : input - _damping * band - low;
    }

private:
    float _gain = 0;
    float _damping = 1;
    float _band = 0;
    float _low = 0;
};

// The time may lie past the end of the layer, because AddLayer asks one control period ahead. The
// clamps turn that into silence.
float Envelope(const SoundLayer& layer, float time) {
    const float left = layer.duration - time;
    const float level = time < layer.attack ? time / layer.attack
                                            : std::pow(Clamp01(left / (layer.duration - layer.attack)), layer.decay);
    const float tremolo = 1 - layer.tremolo.y * (0.5f + 0.5f * SineOfTurns(layer.tremolo.x * time));
    // With a decay of 0 the power stays 1 to the very end, so the last factor alone closes the
    // note.
    return level * tremolo * Clamp01(left / ReleaseTime);
}

void AddLayer(std::vector<float>& samples, const SoundLayer& layer, RandomGenerator& noise) {
    const std::size_t first = SampleCount(layer.start);
    const std::size_t count = SampleCount(layer.duration);
    // The buffer only ever grows, so layers may overlap and come in any order.
    samples.resize(std::max(samples.size(), first + count));

    Filter filter;
    float phase = 0, ringPhase = 0, step = 0, level = 0, levelStep = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % ControlPeriod == 0) {
            const float time = float(i) * SampleTime;
            const float progress = time / layer.duration;
            const float vibrato = 1 + layer.vibrato.y * SineOfTurns(layer.vibrato.x * time);
            step = Glide(layer.frequency, progress) * vibrato * SampleTime;
            // Aims at the envelope's value 16 samples ahead and gets there in a straight line.
            // Starting from the current level avoids steps in loudness, and rounding errors do not
            // pile up.
            levelStep = (Envelope(layer, time + ControlPeriod * SampleTime) - level) / ControlPeriod;
            filter.Tune(Glide(layer.cutoff, progress), layer.resonance);
        }
        // Dividing by 2 Pi turns a depth in radians into turns, the unit of phase.
        const float ring = layer.ring.y == 0 ? 0 : layer.ring.y * level * SineOfTurns(ringPhase) / (2 * Pi);
        const float wave = Oscillate(layer.wave, phase + ring, step, noise);
        samples[first + i] += filter.Apply(layer.filter, wave) * level * layer.gain;
        level += levelStep;
        // Dropping whole turns keeps the phase small, so that a long note loses no float
        // precision.
        phase += step - std::floor(phase);
        ringPhase += step * layer.ring.x - std::floor(ringPhase);
    }
}

void AddEcho(std::vector<float>& samples, float seconds, float kept) {
    const std::size_t delay = SampleCount(seconds);
    if (delay == 0 || kept == 0) return;
    // Enough repeats to fall to the inaudible share: keeping 0.5 gives 6.64, rounded up to 7, and
    // 0.5 to the 7th is 0.008. A share of 1 would divide by zero.
    const auto repeats = std::size_t(std::ceil(std::log(InaudibleEcho) / std::log(kept)));
    samples.resize(samples.size() + delay * repeats);
    // Must run forwards. The earlier sample already holds its own echo, which is how one addition
    // yields all the repeats.
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * kept;
}

void Normalise(std::vector<float>& samples, float wantedPeak) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) return;
    for (float& sample : samples) sample *= wantedPeak / peak;
}

}  // namespace

std::vector<float> Synthesise(const Sound& sound) {
    std::vector<float> samples;
    RandomGenerator noise;
    for (const SoundLayer& layer : sound.layers) AddLayer(samples, layer, noise);
    if (sound.drive > 0) {
        // The drive becomes the peak before tanh. At 3, a sample at half the peak goes in as 1.5
        // and comes out as 0.91, close to the loudest at 0.995.
        Normalise(samples, sound.drive);
        for (float& sample : samples) sample = std::tanh(sample);
    }
    AddEcho(samples, sound.echo.x, sound.echo.y);
    // Comes last because overlapping echoes can raise the peak again.
    Normalise(samples, sound.volume);
    return samples;
}

std::vector<float> Resample(const std::vector<float>& samples, float pitch) {
    std::vector<float> result;
    result.reserve(std::size_t(float(samples.size()) / pitch) + 1);
    // Interpolation reads the next sample as well, so the loop ends one short; 1000 samples at
    // pitch 2 give 500. Adding 1 on the left, rather than subtracting it from the unsigned size,
    // makes empty input give an empty result.
    for (double at = 0; std::size_t(at) + 1 < samples.size(); at += pitch) {
        const auto index = std::size_t(at);
        result.push_back(Mix(samples[index], samples[index + 1], float(at - double(index))));
    }
    return result;
}

}  // namespace engine
