#pragma once

#include "engine/tween/tween.h"
#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace game {

/// A turntable out of the main camera's sight. What stands on it is filmed into `AssetController::Rentex512`, about 7
/// units across and from between +x and -z. It turns round and round, except under a gun, which it holds side on with
/// the barrel to the right and only rocks a little: seen end on, one gun is much like another.
class RecordingArea : public Singleton<RecordingArea> {
public:
    static constexpr float DefaultLightIntensity = 0.25f;

    static void Describe(Type<RecordingArea>& type);

    /// Puts a copy of `original`, which may be a template's object, in place of what was there: its pivot on the axis
    /// and its middle in the middle of the picture, and then moved by `offset`.
    Ref<SceneObject> Record(const SceneObject& original, float scale, Vec3 offset = Vec3{0},
                            float pointLightIntensity = DefaultLightIntensity);
    /// Starts the turn over with `face`, a direction in the space of what is filmed, towards the camera, and holds it
    /// there a moment, so that something with a front is first seen from the front.
    void TurnFacingCamera(Vec3 face);
    void ClearRecord();
    /// Also switches the camera off.
    void EndRecording();
    /// Round and round, from the turntable's yaw `from`, after `hold` seconds there.
    void PlayRotationAnimation(float from = 0, float hold = 0);

private:
    /// Rocks the turntable about `sideYaw`.
    void PlaySwayAnimation();

    void OnCreate() override;
    void OnEnable() override;

    Ref<Camera> renderCam;
    Ref<SceneObject> container;
    float yOffset = 0;    ///< Of the middle of the picture, above the turntable.
    float sideYaw = 0;    ///< Degrees of the turntable at which a barrel along z crosses the picture to the right.
    float swayAngle = 0;  ///< Degrees to either side of `sideYaw`.
    Ref<Light> pointLight;

    Ref<SceneObject> _currentRecordedObject;
    Tween _rotation;
};

}  // namespace game
