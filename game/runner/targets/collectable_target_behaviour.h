#pragma once

#include <vector>

#include "game/combat/projectiles/hit_receiver.h"
#include "game/runner/player/collectable.h"

namespace engine {
class AudioSource;
class Sound;
class Text;
}  // namespace engine

namespace game {

class ChestBehaviour;

/// A target with a meter that shots fill and time drains. The first full meter opens its chest, and running into it
/// pays years for what the meter shows then.
class CollectableTargetBehaviour : public Component, public IHitReceiver, public ICollectable {
public:
    static void Describe(Type<CollectableTargetBehaviour>& type);

    float CurrentPower() const { return _currentPower; }
    /// Kept within the meter's bounds.
    void SetCurrentPower(float power);
    float ProgressRatio() const { return _currentPower / maxPower; }

    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool CanReceiveHit() const override { return !_collected; }
    SceneObject& StickingPlace() const override { return *targetTransform; }
    void GetCollected() override;

private:
    void CheckBounds() const;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void PlayHitAnimation();

    Ref<SceneObject> targetTransform;  ///< The part that shakes.
    Ref<SceneObject> progressIndicator;
    Ref<SceneObject> progressMinPoint;
    Ref<SceneObject> progressMaxPoint;
    float powerDrainSpeed = 0;  ///< Power a second.
    float minPower = 0;
    float maxPower = 100;
    float collectablePowerMax = 0;  ///< The years of a full meter.
    std::vector<Ref<Text>> powerIntervalTexts;
    Ref<AudioSource> fillAudioSource;
    Asset<Sound> hitSound;
    Asset<Sound> collectSound;
    Ref<ChestBehaviour> chest;

    float _currentPower = 0;
    bool _rewardGiven = false;
    bool _collected = false;
};

}  // namespace game
