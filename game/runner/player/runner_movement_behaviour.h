#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace game {

/// While enabled, carries the runner down the lane and steers and rolls it by the player's drags.
class RunnerMovementBehaviour : public Component {
public:
    static void Describe(Type<RunnerMovementBehaviour>& type);

    /// How far the runner can get from the middle of the lane.
    float MoveRange() const { return moveRange; }
    float ForwardSpeed() const { return _forwardSpeed; }
    void SetForwardSpeed(float speed) { _forwardSpeed = speed; }
    void SetSidewaysSpeed(float speed) { _sidewaysSpeed = speed; }

    /// Slides straight back, in place of any slide that is under way. It goes on while the component is disabled.
    void Kickback(float kickbackDistance);

    /// Has the runner yaw away from the direction that it is steered in.
    void ToggleNegativeSidewaysBehaviour(bool isEnabled) { _applyNegativeSidewaysBehaviour = isEnabled; }
    /// Turns `sidewaysAttitudeTarget` one step towards the direction that the runner is steered in.
    void ShowSidewaysAttitude();
    void TurnOff() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    void YawAgainstSteering();
    void Steer();
    void Roll();
    Routine SlideBack(float distance);

    float moveRange = 0;
    float kickBackSpeed = 1;  ///< Units a second.
    float rollMaxAngle = 0;
    float rollSpeed = 0;  ///< Both the degrees gained for each unit of input and the rate at which the roll follows.
    bool facingAnimation = false;
    Ref<SceneObject> faceHandlingTarget;
    bool sidewaysAttitude = false;
    bool enableSidewaysAttitudeFeature = false;
    Ref<SceneObject> sidewaysAttitudeTarget;
    float angleMax = 0;
    Curve<float> inputDeltaToSpeedCurve;

    float _inputDelta = 0;
    float _forwardSpeed = 0;
    float _sidewaysSpeed = 0;  ///< Units a second for each unit of input.
    bool _kickback = false;
    RoutineHandle _kickbackRoutine;
    bool _applyNegativeSidewaysBehaviour = false;
};

}  // namespace game
