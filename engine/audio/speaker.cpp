#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/audio/sound.h"
#include "engine/audio/synthesis.h"
#include "engine/core/log.h"
#include "engine/core/muted_errors.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int ChannelCount = 32;
constexpr int BufferSamples = 512;
constexpr float MinPitch = 0.25f;
constexpr float MaxPitch = 4;
constexpr Uint64 RepeatMilliseconds = 30;  // Copies of a sound closer together than this only make it louder.
constexpr int StopMilliseconds = 25;

class Mixer final : public Speaker {
public:
    Mixer() {
        Mix_AllocateChannels(ChannelCount);
        Mix_SetPostMix(&Limit, &_limiter);
    }

    ~Mixer() override {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const Voice& voice) override {
        if (!voice.loop && JustStarted(voice.sound)) return;
        const int index = TakeChannel();
        Mix_HaltChannel(index);

        // The mixer cannot change a pitch, so each channel plays its own copy.
        const float variation = 1 + voice.sound.pitchVariation * _random.Range(-1.f, 1.f);
        Channel& channel = _channels[index];
        channel.samples = Resample(voice.sound.Samples(), std::clamp(voice.pitch * variation, MinPitch, MaxPitch));
        if (channel.samples.empty()) return;
        channel.chunk.abuf = reinterpret_cast<Uint8*>(channel.samples.data());
        channel.chunk.alen = Uint32(channel.samples.size() * sizeof(float));
        channel.chunk.volume = Uint8(Clamp01(voice.volume) * MIX_MAX_VOLUME);
        channel.sound = &voice.sound;
        channel.source = voice.source;
        channel.loop = voice.loop;
        channel.started = SDL_GetTicks64();
        Mix_Volume(index, MIX_MAX_VOLUME);
        Mix_PlayChannel(index, &channel.chunk, voice.loop ? -1 : 0);
    }

    void Stop(Handle source) override {
        for (int index = 0; index < ChannelCount; ++index) {
            if (_channels[index].source != source) continue;
            Mix_FadeOutChannel(index, StopMilliseconds);
            _channels[index].sound = nullptr;
        }
    }

private:
    struct Channel {
        std::vector<float> samples;
        Mix_Chunk chunk{};
        const Sound* sound = nullptr;  ///< Only compared.
        Handle source;
        bool loop = false;
        Uint64 started = 0;
    };

    /// Runs on the audio thread, the only user of the limiter.
    static void Limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float)});
    }

    bool JustStarted(const Sound& sound) const {
        return std::any_of(_channels.begin(), _channels.end(), [&, now = SDL_GetTicks64()](const Channel& channel) {
            return channel.sound == &sound && now - channel.started < RepeatMilliseconds;
        });
    }

    /// A free channel or else the oldest, sparing loops.
    int TakeChannel() const {
        if (const int free = Mix_GroupAvailable(-1); free >= 0) return free;
        const auto sooner = [](const Channel& a, const Channel& b) {
            return std::pair{a.loop, a.started} < std::pair{b.loop, b.started};
        };
        return int(std::min_element(_channels.begin(), _channels.end(), sooner) - _channels.begin());
    }

    std::array<Channel, ChannelCount> _channels;
    Limiter _limiter;
    RandomGenerator _random;  ///< Its own, so that sound never changes the course of a game.
};

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    // Mixed as floats, which may exceed 1 until the limiter has seen them.
    if (const MutedErrors muted;
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(Sound::SampleRate, AUDIO_F32SYS, 1, BufferSamples, nullptr, 0) == 0) {
        return std::make_unique<Mixer>();
    }
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
