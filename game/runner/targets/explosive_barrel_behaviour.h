#pragma once

#include "game/combat/projectiles/hit_receiver.h"

namespace engine {
class AudioSource;
class Sound;
}  // namespace engine

namespace game {

class ProgressBarController;

/// A barrel that blows up when its health is gone, and hurts all around it but the player.
class ExplosiveBarrelBehaviour : public Component, public IHitReceiver {
public:
    static void Describe(Type<ExplosiveBarrelBehaviour>& type);

    /// Takes the health that it has now as full.
    void Initialize();
    void Dispose();
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    SceneObject& StickingPlace() const override { return *container; }
    void Explode();

    float Health = 1;

private:
    void OnEnable() override { Initialize(); }
    void OnDisable() override { Dispose(); }
    void InformCharactersInExplosionRadius();

    Ref<SceneObject> container;  ///< The visible barrel.
    Ref<Collider> collider;
    Ref<ProgressBarController> healthBar;
    float explosionRadius = 1;
    float explosionDamage = 10;
    Ref<AudioSource> audioSource;
    Asset<Sound> hitSound;
    Asset<Sound> explosionSound;

    float _initialHealth = 1;
};

}  // namespace game
