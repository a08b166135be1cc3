#include "engine/render/plan/shadow_fit.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float LowestReceiver = -4;  ///< No texels are spent on what lies further under the ground.
constexpr float CasterReach = 15;     ///< How far towards the sun things out of view still cast into it.
constexpr float SizeStep = 2;

/// The part of the camera's view that shows shadows, as the sun sees it.
Bounds ReceiversSeenBySun(const Camera& camera, Quat toSunSpace) {
    const float floor = camera.Object().Position().y > 0 ? LowestReceiver : -HUGE_VALF;
    const auto corner = [&](int bits) {
        return camera.ViewportToWorldPoint(
            {bits & 1, bits >> 1 & 1, bits & 4 ? camera.shadowDistance : camera.nearClip});
    };

    Bounds bounds;
    for (int bits = 0; bits < 8; ++bits) {
        const Vec3 from = corner(bits);
        if (from.y < floor) continue;
        bounds.Add(toSunSpace * from);
        for (const int edge : {1, 2, 4}) {
            const Vec3 to = corner(bits ^ edge);
            if (to.y < floor) bounds.Add(toSunSpace * Mix(from, to, (from.y - floor) / (from.y - to.y)));
        }
    }
    return bounds;
}

}  // namespace

ShadowFit FitShadows(const Camera& camera, Quat sunRotation, int mapSize) {
    const Quat toSunSpace = glm::conjugate(sunRotation);
    const Bounds receivers = ReceiversSeenBySun(camera, toSunSpace);
    const Vec2 size = (glm::floor(Vec2{receivers.Size()} / SizeStep + 0.5f) + 1.f) * SizeStep;
    const Vec2 texel = size / float(mapSize);
    const Vec2 low = glm::floor((Vec2{receivers.Center()} - size / 2.f) / texel) * texel;
    const Vec2 high = low + size;
    const Mat4 projection =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, receivers.min.z - CasterReach, receivers.max.z);
    return {projection * glm::mat4_cast(toSunSpace), std::max(texel.x, texel.y)};
}

}  // namespace engine
