/*
 * Keeps a list of enabled virtual cameras for each world, picks the foremost and works out its
 * shot. Film moves the camera's object through FollowOffset, turns it through LookAtAim and
 * returns the pose with the lens settings. Either step is skipped when its component or its target
 * is absent, leaving that part of the pose as it was.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/assets/describe.h"
#include "engine/core/per_world.h"

namespace engine {
namespace {

/// The share of a lag that is left after the damping time.
constexpr float LagLeft = 0.01f;

/// In the order they were enabled.
PerWorld<std::vector<Ref<VirtualCamera>>> enabledCameras;

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("priority", &VirtualCamera::priority)
        .Field("keepsHeight", &VirtualCamera::keepsHeight);
}

Ref<VirtualCamera> VirtualCamera::Foremost() {
    Ref<VirtualCamera> foremost;
    for (const Ref<VirtualCamera>& camera : *enabledCameras) {
        // On equal priority the later entry wins, so the camera enabled last comes to the front.
        if (!foremost || camera->priority >= foremost->priority) foremost = camera;
    }
    return foremost;
}

CameraShot VirtualCamera::Film(float deltaTime) {
    SceneObject& object = Object();
    if (const auto body = object.Get<FollowOffset>(); body && follow) {
        // True when the target differs from the one last followed, which makes Track jump instead
        // of gliding over. OnEnable clears _followed to get the same jump after a pause in use.
        const bool isNew = std::exchange(_followed, follow) != follow;
        object.SetPosition(body->Track(follow->Position(), deltaTime, isNew));
    }
    // Aiming has to follow the move, since the direction depends on the new position.
    if (const auto aim = object.Get<LookAtAim>(); aim && lookAt) object.LookAt(lookAt->Position() + aim->offset);
    return {object.Position(), object.Rotation(), fieldOfView, keepsHeight ? 0.f : 1.f};
}

void VirtualCamera::OnEnable() {
    enabledCameras->emplace_back(this);
    _followed = nullptr;
}

void VirtualCamera::OnDisable() {
    std::erase(*enabledCameras, this);
}

void FollowOffset::Describe(Type<FollowOffset>& type) {
    type.Field("offset", &FollowOffset::offset)
        .Field("damping", &FollowOffset::damping)
        .Field("tracking", &FollowOffset::tracking);
}

Vec3 FollowOffset::Track(Vec3 target, float deltaTime, bool snap) {
    const Vec3 goal = target * tracking;
    for (int axis = 0; axis < 3; ++axis) {
        // The share of the old distance that remains. With damping 1, a step of 0.5 leaves 0.1 and
        // two such steps 0.01, the same as one full second, so the frame rate does not alter the
        // motion.
        const float lag = snap || damping[axis] <= 0 ? 0 : std::pow(LagLeft, deltaTime / damping[axis]);
        _anchor[axis] = Mix(goal[axis], _anchor[axis], lag);
    }
    // The offset is added after smoothing, so a change to it shows at once.
    return _anchor + offset;
}

void LookAtAim::Describe(Type<LookAtAim>& type) {
    type.Field("offset", &LookAtAim::offset);
}

}  // namespace engine
