#pragma once

#include "engine/tween/tween.h"
#include "game/combat/gun/weapon_part_types.h"
#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class GunBehaviour;
class MergeItemBehaviour;
class WeaponPartBehaviour;
class WeaponStatsIndicatorElement;
struct SkinData;

/// The equipped gun on the merge screen, with its part labels. A piece that is dropped on this object's collider
/// raises one of its parts.
class GunPreviewBehaviour : public Component {
public:
    /// A dropped piece has raised a part, and the gun has finished showing it.
    static inline StaticEvent<> WeaponPartUpgraded;

    static void Describe(Type<GunPreviewBehaviour>& type);

    /// Builds the gun, and keeps it in step with what is equipped until `Dispose`.
    void Init();
    void Dispose();
    Ref<GunBehaviour> PreviewGun() const { return _previewGun; }
    /// False while a popup covers it or the camera looks elsewhere.
    bool IsInPlainSight() const;

    /// True when a part was raised, and saved.
    bool TryInsertItem(int itemLevel);
    /// Whether `TryInsertItem` would succeed.
    bool WouldTake(int itemLevel) const;
    /// True when every slot is full, whatever the level.
    bool IsGunMaxed(int itemLevel) const { return !GetLowestLevelPartForUpgrade(itemLevel); }
    Ref<WeaponPartBehaviour> GetLowestLevelPartForUpgrade(int itemLevel) const;
    /// Shows or removes, in place, the part that a piece of this level would give.
    void ToggleGunPartPreview(bool toggle, int partLevel);

    void UpdateCurrentGunPreview();
    void UpdatePartLevelIndicators();
    /// The spin that presents a newly won gun.
    void PlayGunUpgradeAnim();
    /// Tints the gun ever more, and then not at all. It starts over if it is flashing already.
    void Flash(Color targetColor);

    /// Scales and centres the gun to fit its place on the screen.
    void AdjustWeapon();

private:
    /// What the part labels were last placed for.
    struct LaidOut {
        Vec2 gunSize{0};                                     ///< On the screen.
        std::vector<std::pair<std::uint64_t, Vec2>> labels;  ///< Each object, and its size.
    };

    static Ref<WeaponStatsIndicatorElement> WeaponStatIndicatorElement();

    void OnLateFrame() override { LayOutPartLabels(); }
    void LayOutPartLabels();

    void OnItemPicked(MergeItemBehaviour& item);
    void OnItemDropped(MergeItemBehaviour& item);
    void OnActiveSkinChanged(WeaponTypes weaponType, const Asset<SkinData>& skin);
    /// The armory or the card collection has opened or closed.
    void OnPanelStateChanged(bool open) { ToggleStats(!open); }
    void OnLevelStarted() { ToggleStats(false); }
    void OnPartRaised(WeaponTypes gunType, WeaponPartTypes partType, int itemLevel);

    void ToggleStats(bool toggle);
    void PresentIfNew();
    void DestroyGun();
    void SetAspectRatio();
    void AdjustWeaponNextFrame();
    void AdjustWeaponSize();
    void AdjustWeaponLocalPosition();

    Ref<SceneObject> gunParent;
    // The gun's horizontal diagonal and its greatest height, on the widest and on the narrowest screens.
    float desiredBoundSizeXMax = 2;
    float boundSizeYMaxLimitMax = 1;
    float desiredBoundSizeXMin = 1.15f;
    float boundSizeYMaxLimitMin = 0.75f;
    Ref<ParticleSystem> gunUpgradeVfx;
    Color newGunTextColor;
    Ref<MeshRenderer> labelRoom;  ///< The part labels stay on it.
    Vec4 labelRoomMargin{0};      ///< Canvas units inside its left, top, right and bottom edges.

    float _desiredBoundSizeX = 1.15f;
    float _boundSizeYMaxLimit = 0.75f;
    Ref<GunBehaviour> _previewGun;
    LaidOut _laidOut;
    Tween _flash;
    Tween _spin;
};

}  // namespace game
