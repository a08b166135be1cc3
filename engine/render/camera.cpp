/*
 * Turns a camera's pose and lens settings into matrices, and converts points between world,
 * viewport and pixels. Both directions scale by `HalfView` at the point's own depth, so they undo
 * each other; the screen versions only add a factor of `PixelSize`. Enabled cameras join the
 * current stage's roster, which `Main` searches.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/describe.h"
#include "engine/render/stage.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

// In perspective the view shrinks to nothing at the camera itself; this floor keeps
// `WorldToViewportPoint` from dividing by zero there.
constexpr float SmallestHalfView = 1e-6f;

/// Half the width and height of what the camera sees at `distance`.
Vec2 HalfView(const Camera& camera, float distance) {
    // With a field of view of 90 degrees, distance 10 and aspect 2, this gives 10 and the result
    // is (20, 10). An orthographic view ignores the distance.
    float half = camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * DegToRad / 2) * distance;
    if (std::abs(half) < SmallestHalfView) half = SmallestHalfView;
    return {half * camera.Aspect(), half};
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("fog", &Camera::fog)
        .Field("shadowDistance", &Camera::shadowDistance)
        .Field("targetTexture", &Camera::targetTexture);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : Stage::Current().cameras.Members()) {
        // The tag wins at once, even for a camera that draws into a texture; only the fallback has
        // to draw to the screen.
        if (camera->Object().HasTag("MainCamera")) return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2{targetTexture->Width(), targetTexture->Height()} : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate undoes a unit rotation. The object's scale plays no part.
    const Quat back = glm::conjugate(Object().Rotation());
    return Compose(back * -Object().Position(), back, Vec3{1});
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, nearClip);
    // Left-handed, with z running forward, and depth from -1 to 1 as OpenGL clips it.
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * DegToRad, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // With a half view of (10, 5), a point 5 to the right and level with the camera lands at
    // (0.75, 0.5).
    return {Vec2{seen} / HalfView(*this, seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3{PixelSize(), 1};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // The same steps backwards: 0.75 becomes 0.5, and times 10 gives 5 to the right.
    const Vec3 seen{(Vec2{point} * 2.f - 1.f) * HalfView(*this, point.z), point.z};
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // The 1 leaves z alone, since it is a distance and not pixels.
    return ViewportToWorldPoint(point / Vec3{PixelSize(), 1});
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorldPoint({point, nearClip});
    // Joining points on both clip planes suits either projection: orthographic rays come out
    // parallel, perspective ones spread.
    return {origin, Normalized(ViewportToWorldPoint({point, farClip}) - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

void Camera::OnEnable() {
    Stage::Current().cameras.Add(*this);
}

}  // namespace engine
