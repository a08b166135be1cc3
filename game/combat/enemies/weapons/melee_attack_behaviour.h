#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class Sound;
}  // namespace engine

namespace game {

class CharacterBehaviour;
class MeleeWeaponBehaviour;

/// Has the character on its object swing its melee weapon whenever the player is in range in front of it. The attack
/// clip says when the blow hurts, by calling "Strike" and then "Recover".
class MeleeAttackBehaviour : public Component {
public:
    static void Describe(Type<MeleeAttackBehaviour>& type);

private:
    void OnStart() override;
    Routine SwingAtPlayer();
    bool IsPlayerInRange() const;
    void Strike();
    void Recover();

    Ref<CharacterBehaviour> character;
    Ref<MeleeWeaponBehaviour> weapon;
    Asset<Sound> strikeSound;
    Ref<ParticleSystem> strikeEffect;
};

}  // namespace game
