#pragma once

#include "framework/services/singleton.h"
#include "game/prelude.h"
#include "game/shell/flow/camera_type.h"

namespace engine {
class Camera;
class CameraBrain;
class FollowOffset;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Films each phase of the game with its own virtual camera.
class CameraController : public Singleton<CameraController> {
public:
    using VirtualCameraDictionary = std::map<CameraType, Ref<VirtualCamera>>;

    /// One number of the follow camera's framing that the saved settings may override. It needs `Initialize` first.
    struct FramingValue {
        const char* key;
        bool isAngle;
        int axis;

        /// The saved value, or else the camera's own.
        float operator()() const;
        /// Saves it and applies it at once.
        void Set(float value) const;
    };
    static constexpr FramingValue FollowCameraOffsetX{"FollowCameraOffsetX", false, 0};
    static constexpr FramingValue FollowCameraOffsetY{"FollowCameraOffsetY", false, 1};
    static constexpr FramingValue FollowCameraOffsetZ{"FollowCameraOffsetZ", false, 2};
    static constexpr FramingValue FollowCameraAngleX{"FollowCameraAngleX", true, 0};
    static constexpr FramingValue FollowCameraAngleY{"FollowCameraAngleY", true, 1};

    static void Describe(Type<CameraController>& type);

    static Ref<Camera> MainCamera();
    static Ref<CameraBrain> MainCameraBrain();

    /// Has the follow camera follow `followCamTarget`, with the saved framing.
    void Initialize(Ref<SceneObject> followCamTarget);
    /// Empty for a type that is not authored.
    Ref<VirtualCamera> GetVirtualCamera(CameraType type) const;
    /// The camera follows and looks at `target`.
    void SetTarget(CameraType type, Ref<SceneObject> target);

    void ChangeCamera(CameraType cameraToEnable);
    /// `onBlendComplete` runs once the rig has settled, unless another of these switches comes first.
    void ChangeCamera(CameraType cameraToEnable, Action onBlendComplete);
    void ChangeCamera(CameraType cameraType, Ref<SceneObject> target, Action onBlendComplete);
    /// These two blend in a tenth of a second, whatever `blendTime` is.
    void ChangeCamera(CameraType cameraType, float blendTime, Action onBlendComplete);
    void ChangeCamera(CameraType cameraType, Ref<SceneObject> target, float blendTime, Action onBlendComplete);

private:
    Routine WaitForBlend(Action onBlendComplete);
    Vec3 Framing(bool isAngle) const;
    void Apply(const FramingValue& which, float value);

    VirtualCameraDictionary virtualCameras;

    RoutineHandle _cameraBlendRoutine;
    std::optional<float> _usualBlendTime;  ///< Held while a short blend stands in for it.
    Ref<VirtualCamera> _followVCam;
    Ref<FollowOffset> _followVCamTransposer;
};

}  // namespace game
