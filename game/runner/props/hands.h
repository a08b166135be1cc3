#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// An animated hand beside the lane. It does only what content binds it to.
class HandBehaviour : public Component {
public:
    static void Describe(Type<HandBehaviour>& type);

    /// Remembers where it rests.
    virtual void Initialize();
    virtual void Dispose() {}

protected:
    Ref<Animator> handAnimator;
    Vec3 InitialLocalPos{0};
    Ref<SceneObject> InitialParent;
};

class LeftHandBehaviour : public HandBehaviour {
public:
    /// Darts to the object, slaps it, and goes back to rest.
    void SlapObjectToRail(SceneObject& targetObject);

private:
    void ReturnToRest();
};

ENGINE_ENUM(RightHandStates, None, ReturnToPosition, MovingToTarget, HittingTarget);

class RightHandBehaviour : public HandBehaviour {
public:
    /// Which of the three blows it strikes.
    static constexpr int HitIndex = 0;

    static void Describe(Type<RightHandBehaviour>& type);

    void Initialize() override;
    void Dispose() override;
    void HitObject();
    void OnHandHitCompleted() { _state = RightHandStates::None; }
    /// Takes its weapon in hand, and from then on strikes with that weapon's animator, if it has one.
    void OnCurrentWeaponStatusChanged();

    RightHandStates State() const { return _state; }

private:
    Ref<SceneObject> currentWeapon;

    RightHandStates _state = RightHandStates::None;
};

/// Passes on the events of the hands' clips.
class HandAnimationEventReceiver : public Component {
public:
    static inline StaticEvent<> HandHit;
    static inline StaticEvent<> HandHitCompleted;

    static void Describe(Type<HandAnimationEventReceiver>& type);

    void OnRightHandHitting() { HandHit.Raise(); }
    void OnRightHandCompletedHit() { HandHitCompleted.Raise(); }
};

}  // namespace game
