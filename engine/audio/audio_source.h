#pragma once

#include "engine/assets/content.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Sound;

/// Plays sounds, unless it is disabled. A one-shot rings out even if the object goes away; a loop ends with it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays `clip` in place of what this source is playing, over and over if `loop` is set.
    void Play();
    /// Plays `sound` once, over whatever is playing. An empty one is ignored.
    void PlayOneShot(const Asset<Sound>& sound, float volumeScale = 1);
    /// Ends all that this source is playing, one-shots too.
    void Stop();

    /// Raised for every sound that any source starts, with or without a sound device.
    static inline StaticEvent<const Asset<Sound>&> Played;

    Asset<Sound> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void Start(const Asset<Sound>& sound, float volumeScale, bool looping);

    bool _looping = false;
};

}  // namespace engine
