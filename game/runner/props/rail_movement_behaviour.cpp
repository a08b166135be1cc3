/*
 * Moves its object sideways each frame in a routine until a trigger contact supplies a rail, and
 * from then on forward along that rail. The contact only stores the collider; the routine looks
 * for it each time it resumes.
 */
#include "game/runner/props/rail_movement_behaviour.h"

#include "engine/physics/collider.h"

namespace game {

void RailMovementBehaviour::Describe(Type<RailMovementBehaviour>& type) {
    type.Field("forwardSpeed", &RailMovementBehaviour::forwardSpeed)
        .Field("sideSpeed", &RailMovementBehaviour::sideSpeed)
        .Action("StartMovement", &RailMovementBehaviour::StartMovement)
        .Action("StopMovement", &RailMovementBehaviour::StopMovement);
}

void RailMovementBehaviour::StartMovement() {
    if (!_movement) _movement = StartRoutine(KeepMoving());
}

void RailMovementBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag("Rail")) _rail = other;
}

Routine RailMovementBehaviour::KeepMoving() {
    while (true) {
        Vec3 position = Object().Position();
        if (_rail) {
            const float step = forwardSpeed * Time::Delta();
            // The same step bounds both axes, so the object closes in on the rail's x while it
            // already moves forward.
            position.x = MoveTowards(position.x, _rail->Object().Position().x, step);
            position.z += step;
        } else {
            position.x -= sideSpeed * Time::Delta();
        }
        Object().SetPosition(position);
        co_await NextFrame();
    }
}

}  // namespace game
