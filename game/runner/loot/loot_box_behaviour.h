#pragma once

#include "game/combat/projectiles/hit_receiver.h"
#include "game/runner/loot/loot_behaviour.h"

namespace engine {
class AudioSource;
class Sound;
}  // namespace engine

namespace game {

class Shattered;
class TextBubbleIndicatorBehaviour;

/// A box that shots wear down in whole points. At 0 it shatters and drops its loot.
class LootBoxBehaviour : public Component, public IHitReceiver {
public:
    static void Describe(Type<LootBoxBehaviour>& type);

    void Initialize();
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool CanReceiveHit() const override { return _currentHealth > 0; }

private:
    void OnCreate() override { Initialize(); }
    void SetHealth(int value);
    void SpawnLoot();

    LootTable LootPrefabs;
    LootTypes lootType = LootTypes::Money;
    Ref<Shattered> shatterBehaviour;
    Ref<Collider> mainHitCollider;
    int health = 1;
    Ref<TextBubbleIndicatorBehaviour> healthIndicator;
    Ref<AudioSource> audioSource;
    Asset<Sound> hitSound;
    Asset<Sound> destroySound;

    int _currentHealth = 0;
};

}  // namespace game
