#pragma once

#include <vector>

#include "game/combat/projectiles/hit_receiver.h"

namespace engine {
class AudioSource;
class TrailRenderer;
}  // namespace engine

namespace game {

class BreakableExpTargetPartBehaviour;
class TextBubbleIndicatorBehaviour;

/// A target made of pieces that are worth years. They come off, in the order they are written, as it loses health.
class BreakableExpTargetBehaviour : public Component, public IHitReceiver {
public:
    Event<BreakableExpTargetBehaviour&> Destructed;

    static void Describe(Type<BreakableExpTargetBehaviour>& type);

    /// Its pieces will fly to that point, in pixels.
    void Init(Vec2 targetScreenPos);
    void Dispose() {}

    float CurrentHealth() const { return _currentHealth; }
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool CanReceiveHit() const override { return _currentHealth > 0; }

private:
    void LaunchParts();

    float expToGive = 0;  ///< Shared among the pieces in whole years; the remainder is lost.
    float initialHealth = 1;
    Template<TrailRenderer> partTrail;
    Ref<Collider> trigger;
    Ref<AudioSource> audioSource;

    std::vector<Ref<BreakableExpTargetPartBehaviour>> _parts;
    Vec2 _targetScreenPos{0};
    float _currentHealth = 0;
    int _launchedPartCount = 0;
};

/// Year targets under one bubble with the sum of their health. It shrinks away after the last of them.
class CollectableExpTargetBehaviour : public Component {
public:
    static void Describe(Type<CollectableExpTargetBehaviour>& type);

private:
    void OnStart() override;
    void RefreshBubble();
    void OnTargetDestructed();

    std::vector<Ref<BreakableExpTargetBehaviour>> targets;
    Ref<SceneObject> targetHolder;
    Ref<TextBubbleIndicatorBehaviour> textBubbleIndicatorBehaviour;

    std::size_t _destructedTargetCount = 0;
};

}  // namespace game
