/*
 * Turns a pointer drag into steering: press and release note the pointer's position and raise
 * their events, and the physics steps in between raise the travel since the last reading.
 */
#include "game/runner/player/runner_input_behaviour.h"

#include "engine/input/input.h"
#include "engine/scene/screen.h"

namespace game {

void RunnerInputBehaviour::Describe(Type<RunnerInputBehaviour>& type) {
    type.Field("sensitivity", &RunnerInputBehaviour::sensitivity);
}

void RunnerInputBehaviour::OnPointerDown(const PointerEvent& event) {
    _pressed = true;
    _inputPos = event.position;
    Pressed.Raise();
}

void RunnerInputBehaviour::OnPointerUp(const PointerEvent& event) {
    _pressed = false;
    _inputPos = event.position;
    Released.Raise();
}

void RunnerInputBehaviour::OnPhysicsStep() {
    if (!_pressed) return;
    const Vec2 pointer = Input::PointerPosition();
    const float travel = pointer.x - std::exchange(_inputPos, pointer).x;
    // With a sensitivity of 1, 108 pixels on a screen 1080 wide give 0.1.
    Move.Raise(sensitivity * travel / Screen::Size().x);
}

}  // namespace game
