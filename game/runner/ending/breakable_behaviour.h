#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/combat/projectiles/hit_receiver.h"

namespace engine {
class AudioSource;
class Sound;
class Text;
}  // namespace engine

namespace game {

class CollectibleMoneyBehaviour;

/// A block with a number that shots count down. It breaks below 1 and releases its money; until then, running into
/// it loses the level.
class BreakableBehaviour : public Component, public IHitReceiver {
public:
    static inline StaticEvent<> Broken;

    static void Describe(Type<BreakableBehaviour>& type);
    /// How many times a hit counts in the level that follows this many completed ones.
    static float GetEndBlockDamageMultiplier(int level);

    /// Each of its pickups is worth `prize`.
    void Initialize(int no, int prize, float takenDamageMultiplier);
    /// The same with the prize and the multiplier of the level in play.
    void Initialize(int no);
    int Number() const { return _no; }
    void SetNumber(int no);

    /// The visible block.
    SceneObject& Container() const { return *meshRoot; }
    Vec3 Position() const { return Object().Position(); }

    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool CanReceiveHit() const override { return !_broken; }
    SceneObject& StickingPlace() const override { return Container(); }
    virtual void Break();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnHit(float damage);
    void Display(int value);

    Ref<Collider> collider;
    Ref<SceneObject> meshRoot;
    Ref<Text> textDisplay;
    std::vector<Ref<CollectibleMoneyBehaviour>> collectibleMoney;
    bool selfInitialized = false;  ///< It starts with `health`; otherwise its row sets it up.
    bool failOnContact = true;
    Ref<AudioSource> audioSource;
    Asset<Sound> breakSound;
    int health = 0;

    bool _broken = false;
    int _no = 0;
    int _displayValue = 0;  ///< Runs after `_no`.
    Tween _displayTween;
    float _takenDamageMultiplier = 1;
};

}  // namespace game
