#pragma once

#include "engine/particles/particle_system.h"
#include "framework/pool/pooled_prefab_controller.h"

namespace framework {

ENGINE_ENUM(Vfx, Money, BurningFlame, PoisonCloud, IceVapor, Hit, CoinBurst, LightningStrike, BloodExplosion);

/// A pooled particle effect. It hands itself back when its particles have died out, or when the game ends; a looping
/// one goes on until whoever played it stops it.
class ParticleVfxBehaviour : public Component, public IPooledObject<Vfx> {
public:
    static void Describe(Type<ParticleVfxBehaviour>& type);

    engine::ParticleSystem& ParticleSystem() const { return *particle; }

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

private:
    void HandBack();

    Ref<engine::ParticleSystem> particle;
    bool _inUse = false;
};

/// The pools of the effects that a run shows over and over.
class VfxController : public PooledPrefabController<Vfx, ParticleVfxBehaviour, VfxController> {
public:
    /// Spawns an effect at a point of the world and plays it.
    static Ref<ParticleVfxBehaviour> Play(Vfx id, Vec3 position);

private:
    void OnStart() override;
    Routine EmptyAfterGame();
};

}  // namespace framework
