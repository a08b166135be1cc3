#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "framework/services/singleton.h"

namespace framework {

/// One-shot sounds, silent while the player has sound effects switched off.
class Audio : public Singleton<Audio> {
public:
    static void Describe(Type<Audio>& type);

    /// Plays the source's own clip, over whatever it is playing.
    void Play(Ref<AudioSource> source);
    /// Makes `clip` the source's own, and plays it.
    void Play(Ref<AudioSource> source, const Asset<Sound>& clip);
    /// An empty clip is ignored.
    void Play(const Asset<Sound>& clip);

private:
    Ref<AudioSource> audioSource;
};

}  // namespace framework
