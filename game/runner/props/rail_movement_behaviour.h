#pragma once

#include "game/prelude.h"

namespace game {

/// Once started, slides left until it touches a collider tagged "Rail", and then rides that rail down the lane.
class RailMovementBehaviour : public Component {
public:
    static void Describe(Type<RailMovementBehaviour>& type);

    void StartMovement();
    void StopMovement() { _movement.Stop(); }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine KeepMoving();

    float forwardSpeed = 30;  ///< Units a second.
    float sideSpeed = 20;

    Ref<Collider> _rail;
    RoutineHandle _movement;
};

}  // namespace game
