#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

ENGINE_ENUM(SoundWave, Sine, Triangle, Square, Saw, Noise);
ENGINE_ENUM(SoundFilter, None, LowPass, BandPass, HighPass);

/// One note or burst of noise in a sound. Times are seconds, and pairs of frequencies glide from first to second.
struct SoundLayer {
    static void Describe(Type<SoundLayer>& type);

    SoundWave wave = SoundWave::Sine;
    float start = 0;
    float duration = 0.2f;
    float gain = 1;
    float attack = 0.002f;
    float decay = 2;  ///< The power by which it fades after the attack: 0 holds, 1 is even, more is percussive.
    Vec2 frequency{440};
    Vec2 vibrato;  ///< Rate, and depth as a share of the frequency.
    Vec2 tremolo;  ///< Rate, and depth from 0 to 1.
    Vec2 ring;     ///< Frequency modulation, for bells and metal: the ratio, and the depth, which fades with the note.
    SoundFilter filter = SoundFilter::None;
    Vec2 cutoff{1000};
    float resonance = 0.7f;

private:
    void Validate() const;
};

/// A sound effect, written as a synthesis recipe (see docs/sound.md). Use it as an `Asset<Sound>`.
class Sound {
public:
    static constexpr int SampleRate = 44100;

    static void Describe(Type<Sound>& type);

    /// Mono, with `volume` as its peak. Synthesised on first use.
    const std::vector<float>& Samples() const;

    std::vector<SoundLayer> layers;
    float volume = 0.5f;
    float drive = 0;           ///< Saturation: 0 is clean, 3 is a gunshot.
    Vec2 echo;                 ///< Delay, and the share that each repeat keeps.
    float pitchVariation = 0;  ///< Each play is off by up to this share, so that repeats do not tire the ear.

private:
    void Validate() const;

    mutable std::vector<float> _samples;
};

}  // namespace engine
