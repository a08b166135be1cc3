#include "game/shell/state/factory.h"

#include "game/runner/ending/collectible_money_behaviour.h"

namespace game {

void Factory::Describe(Type<Factory>& type) {
    type.Required("moneyPrefab", &Factory::moneyPrefab)
        .Required("gateBoostParticle", &Factory::gateBoostParticle)
        .Required("cartoonExplosionParticle", &Factory::cartoonExplosionParticle);
}

Ref<ParticleSystem> Factory::InstantiateParticle(const Template<ParticleSystem>& particle) const {
    const Ref<ParticleSystem> effect = particle.Instantiate(Vec3{}, Quat{});
    effect->Object().SetLocalScale(1);
    return effect;
}

}  // namespace game
