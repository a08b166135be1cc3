#pragma once

#include "engine/particles/particle_system.h"
#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace game {

class CollectibleMoneyBehaviour;

/// Makes the effects that are too rare to pool. The caller places and plays them.
class Factory : public Singleton<Factory> {
public:
    static void Describe(Type<Factory>& type);

    /// A new effect without a parent, at the origin, unrotated and at scale 1.
    Ref<ParticleSystem> InstantiateParticle(const Template<ParticleSystem>& particle) const;
    Ref<ParticleSystem> GetCartoonExplosionParticle() const { return InstantiateParticle(cartoonExplosionParticle); }

    Template<CollectibleMoneyBehaviour> moneyPrefab;
    Template<ParticleSystem> gateBoostParticle;

private:
    Template<ParticleSystem> cartoonExplosionParticle;
};

}  // namespace game
