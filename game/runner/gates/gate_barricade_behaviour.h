#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
class Sound;
}  // namespace engine

namespace game {

class ProgressBarController;

ENGINE_ENUM(BarricadeType, WoodPlank, Brick, Chain, VaultDoor, Glass);

/// Stands before a gate and takes its hits until it breaks. It pushes back a runner who walks into it.
/// A template needs only the container and the sounds of its own type.
class GateBarricadeBehaviour : public Component {
public:
    static void Describe(Type<GateBarricadeBehaviour>& type);

    /// Its gate calls these three.
    void Initialize();
    void Dispose();
    void ReceiveHit(float value);

    /// Shows the container of `type` and hides the others.
    void EnableBarricade(BarricadeType type);
    void UpdateHealthBar();

    bool IsBarricaded() const { return isBarricaded && _barricadeHealth > 0; }
    float Health() const { return _barricadeHealth; }

private:
    using Pieces = std::vector<Ref<Rigidbody>>;

    /// What is authored for one type.
    struct Kit {
        Ref<SceneObject> container;
        Asset<Sound> hitAudio;
        Asset<Sound> dropAudio;
    };

    void OnTriggerEnter(Collider& other) override;

    Kit KitOf(BarricadeType type) const;
    float HealthShare() const { return Clamp01(_barricadeHealth / initialBarricadeHp); }
    void ShowGlassCracked(bool cracked);
    void React();
    void Break();
    void Crumble();
    void RattleChains();
    void ShedShards();
    void Release(Rigidbody& piece, Vec3 velocity, Vec3 spin = Vec3{0});

    bool isBarricaded = false;
    BarricadeType barricadeType = BarricadeType::WoodPlank;
    float initialBarricadeHp = 0;
    int collisionCount = 1;  ///< Pushes left.
    Ref<ProgressBarController> healthBar;
    Ref<ParticleSystem> hitPs, breakPs;

    Ref<AudioSource> audioSource;
    Asset<Sound> plankHitAudio, plankDropAudio;
    Asset<Sound> brickHitAudio, brickDropAudio;
    Asset<Sound> chainHitAudio, chainDropAudio;
    Asset<Sound> vaultDoorHitAudio, vaultDoorDropAudio;
    Asset<Sound> glassHitAudio, glassDropAudio;

    Ref<SceneObject> woodPlanksContainer, bricksContainer, chainsContainer, vaultDoorContainer, glassPiecesContainer;
    Ref<SceneObject> solidGlass;
    Ref<SceneObject> vaultDoorHandle;
    Ref<Rigidbody> chainLock;  ///< The joints on its object hold it and the chains together.

    Pieces _pieces;  ///< The bodies in its type's container, in order. Shards leave the list when they fall.
    float _barricadeHealth = 0;
};

}  // namespace game
