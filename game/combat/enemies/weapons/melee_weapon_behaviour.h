#pragma once

#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// While its damage is on, it hurts what it touches on its target layer, and knocks the player back.
class MeleeWeaponBehaviour : public Component {
public:
    static void Describe(Type<MeleeWeaponBehaviour>& type);

    /// Its damage is off afterwards.
    void Init(Layer targetLayer);
    void ToggleDamage(bool toggle);
    void Dispose() { _canDoDamage = false; }

    /// How near its holder lets a target come before it swings.
    float BaseRange() const { return baseRange; }
    /// Swings in ten seconds.
    float BaseAttackRate() const { return baseRate; }
    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }

protected:
    virtual void OnCollidedWithSomething(SceneObject& touched);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    float baseDamage = 1;
    float baseRange = 5;
    float baseRate = 10;
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _trigger;

    Layer _targetLayer;
    bool _canDoDamage = false;
};

}  // namespace game
