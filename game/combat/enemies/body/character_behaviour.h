#pragma once

#include <vector>

#include "game/combat/projectiles/hit_receiver.h"

namespace engine {
class NavAgent;
}

namespace game {

class CharacterAnimationBehaviour;
class ProgressBarController;
class RangedWeaponBehaviour;
class TextBubbleIndicatorBehaviour;

/// A figure on the lane: it has health, walks, carries guns, and falls as a ragdoll when it is shot dead.
class CharacterBehaviour : public Component, public IHitReceiver {
public:
    /// Before the ragdoll takes over.
    Event<CharacterBehaviour&> Died;
    Event<> GotHit;

    static void Describe(Type<CharacterBehaviour>& type);

    /// Runs when it is created.
    virtual void Init();
    /// Runs when it is destroyed; twice is harmless.
    virtual void Dispose();
    virtual void Die();
    /// The layer of its guns' shots.
    virtual Layer ProjectileLayer() const { return Layer::Named("Projectile"); }

    /// Takes the whole part of `value` from its health.
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool CanReceiveHit() const override { return !_isDead; }
    SceneObject& StickingPlace() const override;

    /// Walks to `targetPos`, and calls back on arrival.
    void Move(Vec3 targetPos, Action callback = {});
    /// Drops the arrival callback; it walks on.
    void StopMovement() { _destinationCheckRoutine.Stop(); }
    /// `force` is a change of the velocity of its trunk.
    void ActivateRagdollAndApplyForce(Vec3 force);
    void DropWeapon();
    void UpdateHealthBar();

    int Health() const { return _health; }
    bool IsDead() const { return _isDead; }
    CharacterAnimationBehaviour& Animation() const;
    TextBubbleIndicatorBehaviour& HealthIndicator() const;
    const std::vector<Ref<RangedWeaponBehaviour>>& Weapons() const { return weapons; }

protected:
    Ref<NavAgent> agent;

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { Dispose(); }
    void OnFrame() override;

    Routine AwaitArrival(Action callback);
    Routine Recycle();

    Ref<CharacterAnimationBehaviour> characterAnimationBehaviour;
    Ref<Collider> characterCollider;
    std::vector<Ref<RangedWeaponBehaviour>> weapons;
    Ref<ProgressBarController> healthBarController;
    Ref<TextBubbleIndicatorBehaviour> healthIndicator;
    float speed = 2;
    float acceleration = 12;
    float stoppingDistance = 0;
    float turnSpeed = 360;  ///< Degrees a second.
    int initialHealth = 1;
    bool showHealthBar = false;  ///< In place of the number.
    bool toBeRecycled = true;    ///< Whether the dead body sinks away.

    int _health = 0;
    bool _isDead = false;
    RoutineHandle _destinationCheckRoutine;
    RoutineHandle _recycleRoutine;
};

}  // namespace game
