/*
 * Plays a gun's shot through an audio source that it is given.
 */
#pragma once

#include "framework/services/audio.h"
#include "game/prelude.h"

namespace game {

/// A gun's shooting sound.
class GunAudioBehaviour : public Component {
public:
    static void Describe(Type<GunAudioBehaviour>& type) {
        type.Field("audioSource", &GunAudioBehaviour::audioSource, ".")
            .Required("shootSound", &GunAudioBehaviour::shootSound);
    }

    void PlayShootingSound() {
        // Set before every shot, so the right sound plays even if something else has changed the
        // source's clip in between.
        audioSource->clip = shootSound;
        Audio::Instance()->Play(audioSource);
    }

private:
    Ref<AudioSource> audioSource;
    Asset<Sound> shootSound;
};

}  // namespace game
