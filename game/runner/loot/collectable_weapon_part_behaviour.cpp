/*
 * Keeps a preview of a weapon part under a root and, on the first pickup, adds the part to the
 * run's config and shrinks the preview away.
 */
#include "game/runner/loot/collectable_weapon_part_behaviour.h"

#include "engine/tween/tween.h"
#include "framework/services/vibrator.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/shell/state/runner_config.h"

namespace game {

namespace {

constexpr float ShrinkTime = 0.15f;

}  // namespace

void CollectableWeaponPartBehaviour::Describe(Type<CollectableWeaponPartBehaviour>& type) {
    type.Field("partPrefab", &CollectableWeaponPartBehaviour::partPrefab)
        .Required("root", &CollectableWeaponPartBehaviour::root)
        .Field("previewScale", &CollectableWeaponPartBehaviour::previewScale)
        .Field("previewAngle", &CollectableWeaponPartBehaviour::previewAngle);
}

void CollectableWeaponPartBehaviour::UpdatePartPreview() {
    for (const Ref<WeaponPartBehaviour>& old : Object().GetAllInChildren<WeaponPartBehaviour>()) {
        // Hidden first, so that the old preview is gone from view even if its destruction waits.
        old->Object().SetActive(false);
        old->Object().Destroy();
    }
    if (!partPrefab) return;
    SceneObject& preview = partPrefab.Instantiate(root)->Object();
    preview.SetLocalScale(previewScale);
    preview.SetLocalPosition(Vec3{0});
    // World angles, unlike the local scale and position above, so the root's own turn does not add
    // to them.
    preview.SetEulerAngles(previewAngle);
}

void CollectableWeaponPartBehaviour::GetCollected() {
    // The flag holds off a second touch while the object is still shrinking.
    if (std::exchange(_isCollected, true)) return;
    RunnerConfig::AddWeaponPart(partPrefab);
    tween::Scale(root, 0, ShrinkTime).Ease(Ease::InBack).OnComplete(this, [this] { Object().SetActive(false); });
    Service<platform::Haptics>().PlayPreset(HapticPreset::SoftImpact);
}

}  // namespace game
