// Fits the gun on show to its place on the screen.

#include <span>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/services/coroutine_controller.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/preview/gun_preview_behaviour.h"

namespace game {

namespace {

// Aspect ratios at which the narrow and the wide limits apply in full. At 0.605, halfway between
// them, the diagonal is 1.575 and the height limit 0.875.
constexpr float NarrowAspect = 0.46f;
constexpr float WideAspect = 0.75f;

// Objects with one of these in their names are not measured.
constexpr std::string_view IgnoredForSize[] = {"laser"};
// The centre leaves out more than the size does, so a chain or a charm counts towards the scale
// but does not pull the gun off its middle.
constexpr std::string_view IgnoredForCentre[] = {"laser", "Chain", "Charm"};

/// In the space of the gun's anchor, which leans towards the camera.
Bounds Measure(const SceneObject& gun, std::span<const std::string_view> ignored) {
    // The result is in the same space as the gun's local position, so the gun must have a parent.
    const Mat4 toAnchor = glm::inverse(gun.Parent()->Matrix());
    Bounds bounds;
    for (const auto& renderer : gun.GetAllInChildren<MeshRenderer>()) {
        const SceneObject& object = renderer->Object();
        const auto isInName = [&object](std::string_view word) {
            return object.Name().find(word) != std::string::npos;
        };
        // A word matches anywhere in the name, and its case counts: "Laser" would still be
        // measured.
        if (std::any_of(ignored.begin(), ignored.end(), isInName)) continue;
        bounds.Add(renderer->LocalBounds().Transformed(toAnchor * object.Matrix()));
    }
    return bounds;
}

}  // namespace

void GunPreviewBehaviour::SetAspectRatio() {
    const float wideness = (Camera::Main()->Aspect() - NarrowAspect) / (WideAspect - NarrowAspect);
    _desiredBoundSizeX = Lerp(desiredBoundSizeXMin, desiredBoundSizeXMax, wideness);
    _boundSizeYMaxLimit = Lerp(boundSizeYMaxLimitMin, boundSizeYMaxLimitMax, wideness);
}

void GunPreviewBehaviour::AdjustWeaponNextFrame() {
    CoroutineController::DoAfterFrame({this, &GunPreviewBehaviour::AdjustWeapon});
}

// The size must come first: scaling moves the middle of the box unless it lies on the gun's own
// origin, so a centre measured earlier would no longer hold. The parts' physics stays off while
// both steps run.
void GunPreviewBehaviour::AdjustWeapon() {
    if (!_previewGun) return;
    SetAspectRatio();
    _previewGun->TogglePartPhysics(false);
    AdjustWeaponSize();
    AdjustWeaponLocalPosition();
    _previewGun->TogglePartPhysics(true);
}

void GunPreviewBehaviour::AdjustWeaponSize() {
    SceneObject& gun = _previewGun->Object();
    const Vec3 size = Measure(gun, IgnoredForSize).Size();
    // The tighter limit wins. With limits of 1.15 and 0.75, a diagonal of 2.3 and a height of 1
    // give min(0.5, 0.75), so the gun is halved. The factor multiplies the present scale, so
    // fitting a gun that already fits changes nothing.
    const float factor = std::min(_desiredBoundSizeX / std::hypot(size.x, size.z), _boundSizeYMaxLimit / size.y);
    gun.SetLocalScale(gun.LocalScale() * factor);
}

void GunPreviewBehaviour::AdjustWeaponLocalPosition() {
    SceneObject& gun = _previewGun->Object();
    // Moving the gun back by the centre of its box puts that centre on the anchor's origin.
    gun.SetLocalPosition(gun.LocalPosition() - Measure(gun, IgnoredForCentre).Center());
}

}  // namespace game
