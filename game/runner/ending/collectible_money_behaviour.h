#pragma once

#include "game/prelude.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Sprite;
}  // namespace engine

namespace game {

/// Money that stays hidden until it is released, and is banked when the runner touches it.
class CollectibleMoneyBehaviour : public Component {
public:
    /// With the value, which is already credited.
    static inline StaticEvent<int> Collected;

    static void Describe(Type<CollectibleMoneyBehaviour>& type);

    /// Gives it its value, and hides and holds it.
    void Initialize(int amount);
    /// Shows it, lets it fall, and lets the runner take it.
    void Activate();
    void ScaleUp(float duration);
    /// Banks it, once.
    void Collect();

    bool CanCollect() const { return _canCollect && !_collected; }

private:
    void OnTriggerEnter(Collider& other) override;

    int value = 0;
    Ref<Rigidbody> body;
    Ref<SceneObject> meshRoot;
    Asset<Sprite> moneyIcon;
    Ref<AudioSource> audioSource;

    bool _collected = false;
    bool _canCollect = false;
};

}  // namespace game
