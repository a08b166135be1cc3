/*
 * Switches shots by activating the object of one virtual camera and deactivating the others, while
 * the camera brain does the blending. A switch with a callback also starts a routine that waits
 * for the blend to end, puts back the usual blend time if a short one replaced it, and then calls
 * back. Separately, it lays saved numbers over the follow camera's own angles and offset, one axis
 * at a time, which works only after `Initialize` has found that camera.
 */
#include "game/shell/flow/camera_controller.h"

#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "framework/saved/saved.h"

namespace game {

namespace {

constexpr float ShortBlendTime = 0.1f;

PerWorld<Ref<Camera>> mainCamera;

}  // namespace

float CameraController::FramingValue::operator()() const {
    // The fallback is read from the camera itself, so a key that was never saved leaves the axis
    // as it stands.
    return Saved::Read(key, Instance()->Framing(isAngle)[axis]);
}

void CameraController::FramingValue::Set(float value) const {
    Saved::Write(key, value);
    Instance()->Apply(*this, value);
}

void CameraController::Describe(Type<CameraController>& type) {
    type.Required("virtualCameras", &CameraController::virtualCameras);
}

Ref<Camera> CameraController::MainCamera() {
    if (!*mainCamera) *mainCamera = Camera::Main();
    return *mainCamera;
}

Ref<CameraBrain> CameraController::MainCameraBrain() {
    return MainCamera()->Object().Get<CameraBrain>();
}

void CameraController::Initialize(Ref<SceneObject> followCamTarget) {
    _followVCam = GetVirtualCamera(CameraType::FollowCamera);
    // Without a follow camera the framing values must stay unused, because `Framing` dereferences
    // the camera and its offset component.
    if (!_followVCam) return;
    _followVCam->follow = followCamTarget;
    _followVCamTransposer = _followVCam->Object().Get<FollowOffset>();
    for (const FramingValue& value :
         {FollowCameraAngleX, FollowCameraAngleY, FollowCameraOffsetX, FollowCameraOffsetY, FollowCameraOffsetZ}) {
        Apply(value, value());
    }
}

Ref<VirtualCamera> CameraController::GetVirtualCamera(CameraType type) const {
    const auto found = virtualCameras.find(type);
    return found == virtualCameras.end() ? nullptr : found->second;
}

void CameraController::SetTarget(CameraType type, Ref<SceneObject> target) {
    // `at` throws for a type that is not in the dictionary, whereas `GetVirtualCamera` returns an
    // empty reference.
    VirtualCamera& camera = *virtualCameras.at(type);
    camera.follow = target;
    camera.lookAt = target;
}

void CameraController::ChangeCamera(CameraType cameraToEnable) {
    for (const auto& [type, camera] : virtualCameras) camera->Object().SetActive(type == cameraToEnable);
}

void CameraController::ChangeCamera(CameraType cameraToEnable, Action onBlendComplete) {
    ChangeCamera(cameraToEnable);
    // Stopping the earlier wait drops its callback, so only the latest switch reports back.
    _cameraBlendRoutine.Stop();
    _cameraBlendRoutine = StartRoutine(WaitForBlend(std::move(onBlendComplete)));
}

void CameraController::ChangeCamera(CameraType cameraType, Ref<SceneObject> target, Action onBlendComplete) {
    ChangeCamera(cameraType, std::move(onBlendComplete));
    SetTarget(cameraType, target);
}

void CameraController::ChangeCamera(CameraType cameraType, float /*blendTime*/, Action onBlendComplete) {
    float& blendTime = MainCameraBrain()->defaultBlendTime;
    // Kept only when nothing is held yet. If the usual time is 2 and a second short switch comes
    // during the first, the brain already says 0.1, and storing that would lose the 2.
    if (!_usualBlendTime) _usualBlendTime = blendTime;
    blendTime = ShortBlendTime;
    ChangeCamera(cameraType, std::move(onBlendComplete));
}

void CameraController::ChangeCamera(CameraType cameraType, Ref<SceneObject> target, float blendTime,
                                    Action onBlendComplete) {
    ChangeCamera(cameraType, blendTime, std::move(onBlendComplete));
    SetTarget(cameraType, target);
}

Routine CameraController::WaitForBlend(Action onBlendComplete) {
    // Gives the brain time to begin the blend; asked at once, it might not be blending yet, and
    // the callback would run too early.
    co_await PhysicsStep();
    co_await Until([] { return !MainCameraBrain()->IsBlending(); });
    // Restored by whichever wait ends, so that a short blend that was cut off does not stay for good.
    if (_usualBlendTime) MainCameraBrain()->defaultBlendTime = *std::exchange(_usualBlendTime, {});
    onBlendComplete();
}

Vec3 CameraController::Framing(bool isAngle) const {
    return isAngle ? _followVCam->Object().EulerAngles() : _followVCamTransposer->offset;
}

void CameraController::Apply(const FramingValue& which, float value) {
    Vec3 framing = Framing(which.isAngle);
    // `exchange` puts the new number into the local copy and yields the old one, so an equal value
    // ends here without touching the camera.
    if (std::exchange(framing[which.axis], value) == value) return;
    if (which.isAngle) {
        _followVCam->Object().SetEulerAngles(framing);
    } else {
        _followVCamTransposer->offset = framing;
    }
}

}  // namespace game
