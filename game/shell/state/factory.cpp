#include "game/shell/state/factory.h"

namespace game {

void Factory::Describe(Type<Factory>& type) {
    type.Required("cartoonExplosionParticle", &Factory::cartoonExplosionParticle);
}

Ref<ParticleSystem> Factory::InstantiateParticle(const Template<ParticleSystem>& particle) const {
    const Ref<ParticleSystem> effect = particle.Instantiate(Vec3{}, Quat{});
    effect->Object().SetLocalScale(1);
    return effect;
}

}  // namespace game
