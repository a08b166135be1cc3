#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a camera stands and how wide it sees.
struct CameraShot {
    Vec3 position{0};
    Quat rotation;
    float fieldOfView = 60;
    float widening = 1;  ///< How far, from 0 to 1, it opens up on a screen narrower than the brain's `minAspect`.
};

/// One way to film the scene. The `CameraBrain` shows the enabled one of the highest priority, and among equals the
/// one enabled last. Its object's placement is the shot; a `FollowOffset` and a `LookAtAim` beside it steer that.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// The one that should be shown now; may be empty.
    static Ref<VirtualCamera> Foremost();

    /// Brings the placement up to date with the targets.
    CameraShot Film(float deltaTime);

    Ref<SceneObject> follow;  ///< Needs a `FollowOffset`.
    Ref<SceneObject> lookAt;  ///< Needs a `LookAtAim`.
    float fieldOfView = 60;   ///< Vertical, in degrees.
    int priority = 0;
    /// It sees the same height on every screen, as the canvas does, so that the two stay lined up.
    bool keepsHeight = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> _followed;  ///< A new target is cut to, not drifted to.
};

/// Keeps the virtual camera on its object at an offset from the follow target.
class FollowOffset : public Component {
public:
    static void Describe(Type<FollowOffset>& type);

    /// Where the camera belongs. With `snap` it does not lag.
    Vec3 Track(Vec3 target, float deltaTime, bool snap);

    Vec3 offset{0};   ///< Along the world's axes.
    Vec3 damping{0};  ///< Seconds in which it makes up nearly all of its lag, for each axis.
    Vec3 tracking{
        1};  ///< The share of the target's coordinate that it follows: an x of 0 stays over the lane's middle.

private:
    Vec3 _anchor{0};
};

/// Turns the virtual camera on its object towards the look-at target. Without one it keeps its own rotation.
class LookAtAim : public Component {
public:
    static void Describe(Type<LookAtAim>& type);

    Vec3 offset{0};  ///< From the target to the point in the middle of the picture, along the world's axes.
};

}  // namespace engine
