/*
 * While enabled, keeps the latest steering input and applies it in each physics step: the runner
 * moves forward, shifts sideways within its range and rolls, with an optional yaw and turn to
 * face. These steps share `_inputDelta`, which the input events write. A kickback runs apart from
 * them as a routine, frame by frame, and sets a flag that holds the forward speed at zero until
 * the slide ends.
 */
#include "game/runner/player/runner_movement_behaviour.h"

#include "game/runner/player/runner_input_behaviour.h"

namespace game {

namespace {

constexpr float SteeringResponse = 0.8f;  ///< The share of the way to its target that one step covers.
constexpr float FacingTurnRate = 540;     ///< Degrees a second.
constexpr float AttitudeTurnRate = 90;
constexpr float CounterYawPerInput = 0.0075f;
constexpr float CounterYawLimit = 60;
constexpr float CounterYawReturnRate = 15;

void TurnTowards(SceneObject& object, Quat rotation, float degreesPerSecond) {
    object.SetRotation(RotateTowards(object.Rotation(), rotation, degreesPerSecond * Time::Step));
}

}  // namespace

void RunnerMovementBehaviour::Describe(Type<RunnerMovementBehaviour>& type) {
    using Self = RunnerMovementBehaviour;
    type.Required("moveRange", &Self::moveRange)
        .Required("kickBackSpeed", &Self::kickBackSpeed)
        .Field("rollMaxAngle", &Self::rollMaxAngle)
        .Field("rollSpeed", &Self::rollSpeed)
        .Field("facingAnimation", &Self::facingAnimation)
        .Field("faceHandlingTarget", &Self::faceHandlingTarget, ".")
        .Field("sidewaysAttitude", &Self::sidewaysAttitude)
        .Field("enableSidewaysAttitudeFeature", &Self::enableSidewaysAttitudeFeature)
        .Field("sidewaysAttitudeTarget", &Self::sidewaysAttitudeTarget, ".")
        .Field("angleMax", &Self::angleMax)
        .Field("inputDeltaToSpeedCurve", &Self::inputDeltaToSpeedCurve);
}

void RunnerMovementBehaviour::OnEnable() {
    RunnerInputBehaviour::Pressed.Subscribe(this, [this] { _inputDelta = 0; });
    RunnerInputBehaviour::Move.Subscribe(this, [this](float delta) { _inputDelta = delta; });
    // Move is raised only while the pointer is down, so without this the last drag would go on
    // steering after the release.
    RunnerInputBehaviour::Released.Subscribe(this, [this] { _inputDelta = 0; });
}

void RunnerMovementBehaviour::OnDisable() {
    RunnerInputBehaviour::Pressed.Unsubscribe(this);
    RunnerInputBehaviour::Move.Unsubscribe(this);
    RunnerInputBehaviour::Released.Unsubscribe(this);
    // No release is heard from here on, so a drag under way must not be left to steer when the
    // component is next enabled.
    _inputDelta = 0;
}

void RunnerMovementBehaviour::OnPhysicsStep() {
    if (_applyNegativeSidewaysBehaviour) YawAgainstSteering();
    const Vec3 velocity{0, 0, _kickback ? 0 : _forwardSpeed};
    Object().Move(velocity * Time::Step);
    Steer();
    // Facing needs a direction, and a velocity of zero has none.
    if (facingAnimation && velocity.z != 0) TurnTowards(*faceHandlingTarget, LookRotation(velocity), FacingTurnRate);
    Roll();
}

void RunnerMovementBehaviour::YawAgainstSteering() {
    // DeltaAngle gives a signed angle, so 350 counts as -10 and the clamp works on both sides of
    // zero.
    const float yaw = DeltaAngle(0, Object().LocalEulerAngles().y) - CounterYawPerInput * _inputDelta;
    const Quat turned = Euler(0, std::clamp(yaw, -CounterYawLimit, CounterYawLimit), 0);
    Object().SetLocalRotation(Slerp(turned, Quat{}, CounterYawReturnRate * Time::Step));
}

void RunnerMovementBehaviour::Steer() {
    Vec3 position = Object().LocalPosition();
    const float target = std::clamp(position.x + _inputDelta * _sidewaysSpeed * Time::Step, -moveRange, moveRange);
    // From 0 with a target of 0.5, the step ends at 0.4.
    position.x = Mix(position.x, target, SteeringResponse);
    Object().SetLocalPosition(position);
}

void RunnerMovementBehaviour::Roll() {
    const float roll = DeltaAngle(0, Object().LocalEulerAngles().z);
    const float target = _inputDelta == 0 ? 0 : std::clamp(roll - rollSpeed * _inputDelta, -rollMaxAngle, rollMaxAngle);
    Object().SetRotation(Slerp(Object().Rotation(), Euler(0, 0, target), rollSpeed * Time::Step));
}

void RunnerMovementBehaviour::ShowSidewaysAttitude() {
    // The sideways speed is a divisor below, so it has to be above zero.
    if (!enableSidewaysAttitudeFeature || _sidewaysSpeed <= 0) return;
    const float speed = inputDeltaToSpeedCurve.At(std::abs(_inputDelta), 1) * _inputDelta;
    const float yaw = sidewaysAttitude ? angleMax * std::clamp(speed / _sidewaysSpeed, -1.f, 1.f) : 0;
    TurnTowards(*sidewaysAttitudeTarget, Euler(0, yaw, 0), AttitudeTurnRate);
}

void RunnerMovementBehaviour::Kickback(float kickbackDistance) {
    // Two slides would both write z. One that is stopped midway leaves `_kickback` set, and the
    // new slide clears it at its own end.
    _kickbackRoutine.Stop();
    _kickbackRoutine = StartRoutine(SlideBack(kickbackDistance));
}

Routine RunnerMovementBehaviour::SlideBack(float distance) {
    _kickback = true;
    const float start = Object().Position().z;
    const auto slideTo = [this, start](float covered) {
        // Reads x and y afresh each time, so steering goes on during the slide; only z is tied to
        // the start.
        const Vec3 position = Object().Position();
        Object().SetPosition({position.x, position.y, start - covered});
    };
    // Each frame counts as one physics step, however long it is.
    for (float covered = 0; covered < distance; covered += kickBackSpeed * Time::Step) {
        co_await NextFrame();
        slideTo(covered);
    }
    // The loop stops short of the distance: for 1 in steps of 0.3 it gets to 0.9, and this covers
    // the rest.
    slideTo(distance);
    _kickback = false;
}

}  // namespace game
