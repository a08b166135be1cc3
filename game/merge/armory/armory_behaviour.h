#pragma once

#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

namespace engine {
struct Material;
}

namespace game {

class GunBehaviour;
struct WeaponRecordingAreaData;

/// The stage of the armory. While the panel is open it has the camera, shows one gun, and slides the next one in when
/// the player browses. The keys O and P browse too.
class ArmoryBehaviour : public Component {
public:
    static constexpr float SlideTime = 0.5f;

    /// A gun has been put on the showcase, or has begun to slide onto it.
    static inline StaticEvent<Ref<GunBehaviour>> ArmoryWeaponIsChanging;

    static void Describe(Type<ArmoryBehaviour>& type);

    static bool IsUnlocked(WeaponTypes type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnWeaponInventoryPanelActiveChanged(bool enabled);
    void OnPreviousWeaponRequested();
    void OnNextWeaponRequested();
    void OnWeaponEquipRequested();

    bool CanBrowse() const { return _showcasedWeapon && !_tweenInProgress; }
    void SpawnCurrentWeapon();
    void SlideIn(WeaponTypes type, SceneObject& from, SceneObject& oldGunTo);
    /// Makes `gun` the one that the panel names.
    void Showcase(GunBehaviour& gun);
    void ClearStage();
    static Ref<GunBehaviour> SpawnWeaponAtContainer(WeaponTypes type, SceneObject& container);
    void DarkenWeapon(GunBehaviour& gun) const;
    void MoveWeapon(SceneObject& weapon, SceneObject& targetContainer, Vec3 offset, Action callback);

    Asset<WeaponRecordingAreaData> weaponRecordingAreaData;
    Ref<SceneObject> previousWeaponContainer;
    Ref<SceneObject> showcaseWeaponContainer;
    Ref<SceneObject> nextWeaponContainer;
    Ref<SceneObject> scenery;  ///< Shown only with the panel.
    Asset<Material> blackUnlitMaterial;

    Ref<GunBehaviour> _showcasedWeapon;  ///< Empty while the panel is closed.
    WeaponTypes _showcasedWeaponType = WeaponTypes::None;
    bool _tweenInProgress = false;
};

}  // namespace game
