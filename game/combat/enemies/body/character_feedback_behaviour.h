#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Sound;
}  // namespace engine

namespace game {

class CharacterBehaviour;

/// Shows what happens to the character on its object: it flashes when hit, jerks when it fires, and goes down with a
/// bang. The game plays the same without it.
class CharacterFeedbackBehaviour : public Component {
public:
    static void Describe(Type<CharacterFeedbackBehaviour>& type);

private:
    void OnCreate() override;
    void Flash();
    void OnDied();

    Ref<CharacterBehaviour> character;
    Asset<Sound> hitSound;  ///< For a character that has none of its own.
    Asset<Sound> armorBreakSound;
    Asset<Sound> deathSound;
    Template<ParticleSystem> deathEffect;

    std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace game
