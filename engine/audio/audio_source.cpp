/*
 * Sends this component's sounds to the Speaker service under its own handle, so a single Stop
 * reaches the clip and the one-shots alike. The _looping flag records that a loop is meant to be
 * sounding, and the enable, disable and pause callbacks work from it. Disabling a source that has
 * no loop running therefore leaves its one-shots to ring out.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/describe.h"
#include "engine/audio/sound.h"
#include "engine/audio/speaker.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Action("Play", &AudioSource::Play);
}

void AudioSource::Play() {
    Stop();
    // Nothing would end a loop that began on an inactive object.
    _looping = loop && IsActiveAndEnabled();
    Start(clip, 1, _looping);
}

void AudioSource::PlayOneShot(const Asset<Sound>& sound, float volumeScale) {
    Start(sound, volumeScale, false);
}

void AudioSource::Stop() {
    _looping = false;
    if (auto* speaker = FindService<Speaker>()) speaker->Stop(GetHandle());
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (_looping) Stop();
}

void AudioSource::OnPause(bool paused) {
    if (!_looping) return;
    // Stop clears the flag, so it is set again straight after. Without that, the later call with
    // paused false would return early and the loop would stay silent.
    Stop();
    _looping = true;
    if (!paused) Start(clip, 1, true);
}

void AudioSource::Start(const Asset<Sound>& sound, float volumeScale, bool looping) {
    if (!sound || !IsEnabled()) return;
    if (auto* speaker = FindService<Speaker>())
        speaker->Play({*sound, GetHandle(), volume * volumeScale, pitch, looping});
    Played.Raise(sound);
}

}  // namespace engine
