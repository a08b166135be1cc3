#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ProjectileBehaviour;

/// What shots and blasts can hit: `class Crate : public Component, public IHitReceiver`. Only `ReceiveHit` has to be
/// written. Area searches find a receiver only by a collider on its own object.
class IHitReceiver {
public:
    virtual ~IHitReceiver() = default;

    /// Raised by the receiver itself, with the value of a hit that it took.
    Event<float> HitReceived;

    /// `sender` is empty for damage over time, melee blows and the blasts of things that are not shots.
    virtual void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) = 0;
    /// False once it can no longer be hurt: searches for a target skip it, and damage over time stops.
    virtual bool CanReceiveHit() const { return true; }
    /// The body whose velocity a missile aims ahead of.
    virtual Ref<Rigidbody> GetRigidbody() const;
    /// What a thrown axe stays stuck in: the part that moves when it flinches or falls.
    virtual SceneObject& StickingPlace() const { return ReceiverObject(); }
    /// True for a magazine: a beam only fills it, with no push and no effect.
    virtual bool StoresShots() const { return false; }
    /// True for a shot multiplier, which a ring of saws leaves alone.
    virtual bool MultipliesShots() const { return false; }

    /// The object of the component that implements this.
    SceneObject& ReceiverObject() const;
    bool IsPlayer() const { return ReceiverObject().HasTag("Player"); }
};

/// The receiver that a touch of `touched` reaches: its own, or that of its nearest ancestor with one.
Ref<IHitReceiver> FindReceiver(const SceneObject& touched);

/// The receivers that a sphere touches while it rises from `center` by its radius, the player aside. One with several
/// colliders in there is listed once for each.
std::vector<Ref<IHitReceiver>> ReceiversAround(Vec3 center, float radius);

/// Of those that can still be hit, the nearest to `point`, and among equals the first. Empty when there is none.
Ref<IHitReceiver> NearestHittable(const std::vector<Ref<IHitReceiver>>& receivers, Vec3 point);

}  // namespace game
