/*
 * Describes sound recipes to the content system, checks their ranges and caches the audio made
 * from them. The two Validate methods run once the fields are read, and the synthesis code relies
 * on their limits for its divisions, powers and logarithms. Samples then synthesises on the first
 * call and returns the same vector afterwards.
 */
#include "engine/audio/sound.h"

#include "engine/assets/describe.h"
#include "engine/assets/require.h"
#include "engine/audio/synthesis.h"

namespace engine {
namespace {

constexpr float MaxSeconds = 10;
constexpr float MaxFrequency = 20000;

// Both comparisons are false for NaN, so NaN is rejected too.
bool Within(float value, float low, float high) {
    return value >= low && value <= high;
}

// The lower bound of 1 matters to Glide, which divides by the first frequency and raises the ratio
// to a power.
bool AreFrequencies(Vec2 glide) {
    return Within(glide.x, 1, MaxFrequency) && Within(glide.y, 1, MaxFrequency);
}

}  // namespace

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave)
        .Field("start", &SoundLayer::start)
        .Field("duration", &SoundLayer::duration)
        .Field("gain", &SoundLayer::gain)
        .Field("attack", &SoundLayer::attack)
        .Field("decay", &SoundLayer::decay)
        .Field("frequency", &SoundLayer::frequency)
        .Field("vibrato", &SoundLayer::vibrato)
        .Field("tremolo", &SoundLayer::tremolo)
        .Field("ring", &SoundLayer::ring)
        .Field("filter", &SoundLayer::filter)
        .Field("cutoff", &SoundLayer::cutoff)
        .Field("resonance", &SoundLayer::resonance)
        .Check(&SoundLayer::Validate);
}

void SoundLayer::Validate() const {
    Require(start >= 0 && start + duration <= MaxSeconds, "a layer must lie within the first ten seconds");
    // Envelope divides by attack and by duration minus attack, so neither may be zero. This also
    // forces duration above 0.
    Require(attack > 0 && attack < duration, "attack must be above 0 and shorter than duration");
    Require(decay >= 0, "decay must not be negative");
    Require(AreFrequencies(frequency) && AreFrequencies(cutoff), "frequency and cutoff must be from 1 to 20000");
    Require(resonance > 0, "resonance must be above 0");
}

void Sound::Describe(Type<Sound>& type) {
    type.Required("layers", &Sound::layers)
        .Field("volume", &Sound::volume)
        .Field("drive", &Sound::drive)
        .Field("echo", &Sound::echo)
        .Field("pitchVariation", &Sound::pitchVariation)
        .Check(&Sound::Validate);
}

void Sound::Validate() const {
    Require(!layers.empty(), "a sound needs a layer");
    Require(Within(volume, 0, 1), "volume must be from 0 to 1");
    Require(Within(echo.x, 0, 0.5f) && Within(echo.y, 0, 0.8f), "an echo is at most [0.5, 0.8]");
    Require(Within(pitchVariation, 0, 0.5f), "pitchVariation must be from 0 to 0.5");
}

const std::vector<float>& Sound::Samples() const {
    // An empty vector means not yet synthesised. Changing the recipe after this has no effect on
    // the cached samples.
    if (_samples.empty()) _samples = Synthesise(*this);
    return _samples;
}

}  // namespace engine
