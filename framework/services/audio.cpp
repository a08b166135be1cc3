/*
 * Asks the game at the time of the call whether sound effects are on before it plays. A clip given
 * along with a source is stored there even while they are off.
 */
#include "framework/services/audio.h"

#include "framework/services/game_link.h"

namespace framework {

void Audio::Describe(Type<Audio>& type) {
    type.Field("audioSource", &Audio::audioSource, ".");
}

void Audio::Play(Ref<AudioSource> source) {
    if (!source) return Log::Info("AudioSource is null!");
    if (GameLink::Current().sfxEnabled()) source->PlayOneShot(source->clip);
}

void Audio::Play(Ref<AudioSource> source, const Asset<Sound>& clip) {
    if (source) source->clip = clip;
    Play(source);
}

void Audio::Play(const Asset<Sound>& clip) {
    if (GameLink::Current().sfxEnabled()) audioSource->PlayOneShot(clip);
}

}  // namespace framework
