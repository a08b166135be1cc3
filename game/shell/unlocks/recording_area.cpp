#include "game/shell/unlocks/recording_area.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/gun/gun_behaviour.h"

namespace game {

namespace {

constexpr float TurnTime = 4;
/// Seconds for which a face is held towards the camera before the turn begins: the turn leaves the front quickly and
/// comes back to it slowly, so without it the back would show for most of the first two seconds.
constexpr float FaceHoldTime = 1.5f;
constexpr float SwayTime = 2.5f;  ///< From one side to the other.
constexpr float NoScale = 1e-5f;

/// Degrees about y from +z to `direction`, which turn +z towards +x.
float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadToDeg;
}

/// How far the middle of what can be seen of `object` lies above its pivot.
float MiddleHeight(const SceneObject& object) {
    Bounds bounds;
    for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
    return bounds.IsEmpty() ? 0 : bounds.Center().y - object.Position().y;
}

}  // namespace

void RecordingArea::Describe(Type<RecordingArea>& type) {
    type.Required("renderCam", &RecordingArea::renderCam)
        .Required("container", &RecordingArea::container)
        .Field("yOffset", &RecordingArea::yOffset)
        .Field("sideYaw", &RecordingArea::sideYaw)
        .Field("swayAngle", &RecordingArea::swayAngle)
        .Required("pointLight", &RecordingArea::pointLight);
}

void RecordingArea::OnCreate() {
    // To its transparent background: nothing else wipes the last frame off the texture.
    renderCam->clear = CameraClear::Color;
    renderCam->Object().SetActive(false);
}

void RecordingArea::OnEnable() {
    PlayRotationAnimation();
}

Ref<SceneObject> RecordingArea::Record(const SceneObject& original, float scale, Vec3 offset,
                                       float pointLightIntensity) {
    ClearRecord();
    renderCam->Object().SetActive(true);
    pointLight->intensity = pointLightIntensity;

    const Ref<SceneObject> shown = original.Clone(container);
    _currentRecordedObject = shown;
    shown->SetActive(true);
    // A charm's chain is tuned for its own size, and would be flung about at this one.
    for (const auto& body : shown->GetAllInChildren<Rigidbody>()) body->SetKinematic(true);

    const bool isShrunkAway = glm::length(shown->LocalScale()) < NoScale;
    shown->SetLocalScale((isShrunkAway ? Vec3{1} : shown->LocalScale()) * scale);
    shown->SetLocalPosition(Vec3{0, yOffset - MiddleHeight(*shown), 0} + offset);
    if (shown->GetInChildren<GunBehaviour>(Inactive::Include)) {
        PlaySwayAnimation();
    } else {
        PlayRotationAnimation();
    }
    return shown;
}

void RecordingArea::TurnFacingCamera(Vec3 face) {
    if (!_currentRecordedObject) return;
    const Vec3 seen = _currentRecordedObject->Rotation() * face;
    const Vec3 toCamera = renderCam->Object().Position() - _currentRecordedObject->Position();
    PlayRotationAnimation(container->LocalEulerAngles().y + YawOf(toCamera) - YawOf(seen), FaceHoldTime);
}

void RecordingArea::ClearRecord() {
    const Ref<SceneObject> shown = std::exchange(_currentRecordedObject, {});
    if (!shown) return;
    shown->SetActive(false);
    shown->Destroy();
}

void RecordingArea::EndRecording() {
    ClearRecord();
    renderCam->Object().SetActive(false);
}

void RecordingArea::PlayRotationAnimation(float from, float hold) {
    _rotation.Kill();
    container->SetLocalEulerAngles({0, from, 0});
    _rotation =
        tween::LocalRotate(container, {0, 360, 0}, TurnTime, RotateMode::LocalAxes).Delay(hold).Loops(Tween::Forever);
}

void RecordingArea::PlaySwayAnimation() {
    _rotation.Kill();
    container->SetLocalEulerAngles({0, sideYaw - swayAngle, 0});
    _rotation = tween::LocalRotate(container, {0, sideYaw + swayAngle, 0}, SwayTime)
                    .Ease(Ease::InOutSine)
                    .Loops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace game
