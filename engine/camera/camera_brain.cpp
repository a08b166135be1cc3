/*
 * Films the foremost virtual camera on each tick and puts the resulting shot on this object and
 * its Camera. When another camera comes to the front, SwitchTo records a blend from the last shot
 * shown, and Tick mixes the two until its time is up. Show stores what was displayed, which is
 * where the next blend begins.
 */
#include "engine/camera/camera_brain.h"

#include "engine/assets/describe.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/ticker.h"

namespace engine {
namespace {

CameraShot Between(const CameraShot& from, const CameraShot& to, float t) {
    // Angle by angle, since the shortest turn between two level shots would tilt the horizon on its way.
    Vec3 angles = EulerAngles(from.rotation);
    const Vec3 goal = EulerAngles(to.rotation);
    for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], goal[axis]) * t;
    return {Mix(from.position, to.position, t), Euler(angles), Mix(from.fieldOfView, to.fieldOfView, t),
            Mix(from.widening, to.widening, t)};
}

}  // namespace

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Field("defaultBlendTime", &CameraBrain::defaultBlendTime)
        .Field("blendEase", &CameraBrain::blendEase)
        .Field("minAspect", &CameraBrain::minAspect);
}

bool CameraBrain::IsBlending() const {
    const Ref<VirtualCamera> foremost = VirtualCamera::Foremost();
    // The second test covers the time between a change of foremost camera and the Tick that
    // notices it.
    return IsActiveAndEnabled() && foremost && (_blend || foremost != _live);
}

void CameraBrain::OnEnable() {
    Ticker<CameraBrain, Phase::CameraRig>::Add(*this);
}

bool CameraBrain::Tick() {
    if (!IsActiveAndEnabled()) return false;
    const Ref<VirtualCamera> foremost = VirtualCamera::Foremost();
    // With no virtual camera enabled, the last pose stays in place.
    if (!foremost) return true;
    if (foremost != _live) SwitchTo(foremost);

    CameraShot shot = _live->Film(Time::Delta());
    if (_blend) {
        _blend->elapsed += Time::Delta();
        if (_blend->source) _blend->from = _blend->source->Film(Time::Delta());
        // A duration of 0 fails this test, so a cut never reaches the division.
        if (_blend->elapsed < _blend->duration) {
            shot = Between(_blend->from, shot, Eased(blendEase, _blend->elapsed / _blend->duration));
        } else {
            _blend.reset();
        }
    }
    Show(shot);
    return true;
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> next) {
    // An interrupted blend has no single camera behind its picture, so the new one starts from the
    // frozen last shot. Before anything was shown there is no blend at all. This must read _live
    // before it is replaced.
    if (_shown) _blend = Blend{_blend ? nullptr : _live, *_shown, defaultBlendTime};
    _live = next;
}

void CameraBrain::Show(const CameraShot& shot) {
    _shown = shot;
    Object().SetPositionAndRotation(shot.position, shot.rotation);
    if (const auto camera = Object().Get<Camera>()) {
        // With minAspect 1.6 on a screen of 0.8, full widening doubles the tangent, and a 60
        // degree view becomes about 98. A minAspect of 0 leaves the factor at 1.
        const float widening = Mix(1.f, std::max(minAspect / camera->Aspect(), 1.f), shot.widening);
        camera->fieldOfView = 2 * RadToDeg * std::atan(std::tan(shot.fieldOfView * DegToRad / 2) * widening);
    }
}

}  // namespace engine
