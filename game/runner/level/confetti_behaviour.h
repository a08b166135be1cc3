/*
 * Holds a list of particle systems behind a singleton and plays them all in one call, which
 * `LevelBehaviour` makes as a level completes.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace game {

/// The confetti cannons in front of the camera.
class ConfettiBehaviour : public Singleton<ConfettiBehaviour> {
public:
    static void Describe(Type<ConfettiBehaviour>& type) { type.Required("particles", &ConfettiBehaviour::particles); }

    void LaunchConfettis() {
        for (const Ref<ParticleSystem>& cannon : particles) cannon->Play();
    }

private:
    std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace game
