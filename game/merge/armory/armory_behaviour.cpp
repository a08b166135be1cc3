/*
 * Runs the armory's stage by answering static events of the panel's view: opening switches the
 * camera and shows the equipped gun, browsing slides a neighbour in, and equipping saves the type
 * on show. Each gun that reaches the showcase goes through `Showcase`, which records it and tells
 * the panel. Browsing is refused while no gun is shown or a slide is under way.
 */
#include "game/merge/armory/armory_behaviour.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/flow/camera_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"

namespace game {

namespace {

using Panel = WeaponInventoryPanelView;

constexpr float CameraBlendTime = 0.1f;

// The gun is disposed of while its object still exists; only then is the object destroyed.
void Discard(GunBehaviour& gun) {
    gun.Dispose();
    gun.Object().Destroy();
}

}  // namespace

void ArmoryBehaviour::Describe(Type<ArmoryBehaviour>& type) {
    type.Required("weaponRecordingAreaData", &ArmoryBehaviour::weaponRecordingAreaData)
        .Required("previousWeaponContainer", &ArmoryBehaviour::previousWeaponContainer)
        .Required("showcaseWeaponContainer", &ArmoryBehaviour::showcaseWeaponContainer)
        .Required("nextWeaponContainer", &ArmoryBehaviour::nextWeaponContainer)
        .Required("scenery", &ArmoryBehaviour::scenery)
        .Required("blackUnlitMaterial", &ArmoryBehaviour::blackUnlitMaterial);
}

// Reads the player's combined list anew at each call, so a gun won in the meantime counts at once.
// The panel's view asks here too, for its equip button.
bool ArmoryBehaviour::IsUnlocked(WeaponTypes type) {
    const std::vector<WeaponTypes> owned = PlayerData::CombinedUnlockedWeapons();
    return std::find(owned.begin(), owned.end(), type) != owned.end();
}

// Each subscription needs its counterpart in `OnDisable`, since the events are static and outlive
// the component.
void ArmoryBehaviour::OnEnable() {
    Panel::PreviousWeaponRequested.Subscribe(this, &ArmoryBehaviour::OnPreviousWeaponRequested);
    Panel::NextWeaponRequested.Subscribe(this, &ArmoryBehaviour::OnNextWeaponRequested);
    Panel::WeaponInventoryPanelActiveChanged.Subscribe(this, &ArmoryBehaviour::OnWeaponInventoryPanelActiveChanged);
    Panel::WeaponEquipRequested.Subscribe(this, &ArmoryBehaviour::OnWeaponEquipRequested);
}

void ArmoryBehaviour::OnDisable() {
    Panel::PreviousWeaponRequested.Unsubscribe(this);
    Panel::NextWeaponRequested.Unsubscribe(this);
    Panel::WeaponInventoryPanelActiveChanged.Unsubscribe(this);
    Panel::WeaponEquipRequested.Unsubscribe(this);
}

// The keys take the same path as the panel's buttons, so `CanBrowse` holds them back as well while
// the panel is closed.
void ArmoryBehaviour::OnFrame() {
    if (Input::KeyDown(Key::O)) OnPreviousWeaponRequested();
    if (Input::KeyDown(Key::P)) OnNextWeaponRequested();
}

void ArmoryBehaviour::OnWeaponInventoryPanelActiveChanged(bool enabled) {
    const CameraType camera = enabled ? CameraType::ArmoryCamera : CameraType::MergeAreaCamera;
    CameraController::Instance()->ChangeCamera(camera, CameraBlendTime, Action{});
    scenery->SetActive(enabled);
    // Runs on opening too, so that a leftover gun does not stand beside the equipped one.
    ClearStage();
    if (enabled) SpawnCurrentWeapon();
}

void ArmoryBehaviour::OnPreviousWeaponRequested() {
    if (!CanBrowse()) return;
    // The numbers of `WeaponTypes` are the browsing order, and this type is its lower end.
    if (_showcasedWeaponType == WeaponTypes::COLTM1911) return Log::Info("No previous weapon");
    SlideIn(WeaponTypes(int(_showcasedWeaponType) - 1), *previousWeaponContainer, *nextWeaponContainer);
}

void ArmoryBehaviour::OnNextWeaponRequested() {
    if (!CanBrowse()) return;
    const auto next = WeaponTypes(int(_showcasedWeaponType) + 1);
    // The upper end has no name of its own: browsing stops at a number without an enumerator, or
    // at a type without a prefab.
    if (!IsDeclared(next)) return Log::Info("No next weapon");
    if (!AssetController::Instance()->GetWeaponPrefab(next)) return Log::Info("No next weapon prefab");
    SlideIn(next, *nextWeaponContainer, *previousWeaponContainer);
}

void ArmoryBehaviour::OnWeaponEquipRequested() {
    // A locked gun can be on show, darkened, so the stage checks for itself and does not rely on
    // the disabled button.
    if (!IsUnlocked(_showcasedWeaponType)) return;
    PlayerData::SetEquippedWeaponType(_showcasedWeaponType);
    AnalController::ReportGunEquipped(_showcasedWeaponType);
}

void ArmoryBehaviour::SpawnCurrentWeapon() {
    Showcase(*SpawnWeaponAtContainer(PlayerData::EquippedWeaponType(), *showcaseWeaponContainer));
}

void ArmoryBehaviour::SlideIn(WeaponTypes type, SceneObject& from, SceneObject& oldGunTo) {
    // Taken before `Showcase` overwrites the field, because the old gun still has to slide out and
    // be discarded on arrival.
    const Ref<GunBehaviour> oldGun = _showcasedWeapon;
    const Ref<GunBehaviour> gun = SpawnWeaponAtContainer(type, from);
    if (!IsUnlocked(type)) DarkenWeapon(*gun);
    Showcase(*gun);

    // The local position is read before `MoveWeapon` changes the parent, so each gun comes to rest
    // in its new container with the offset it had in the old one.
    MoveWeapon(oldGun->Object(), oldGunTo, oldGun->Object().LocalPosition(), {this, [oldGun] { Discard(*oldGun); }});
    MoveWeapon(gun->Object(), *showcaseWeaponContainer, gun->Object().LocalPosition(), {});
}

void ArmoryBehaviour::Showcase(GunBehaviour& gun) {
    _showcasedWeapon = gun;
    _showcasedWeaponType = gun.Type();
    // Raised before the placement below is applied and, when browsing, before the slide starts, so
    // listeners should read the gun's stats and not its position.
    ArmoryWeaponIsChanging.Raise(gun);

    const WeaponShowcaseData placement = weaponRecordingAreaData->Of(gun.Type());
    // The scale multiplies the gun's own: 2 with a placement of 1.5 gives 3. A second call for the
    // same gun would multiply again, so each is showcased once, just after spawning.
    gun.Object().SetLocalScale(gun.Object().LocalScale() * placement.Scale);
    gun.Object().SetLocalPosition(placement.PositionOffset);
}

void ArmoryBehaviour::ClearStage() {
    // Removing a gun also ends its slide.
    for (const auto& gun : Object().GetAllInChildren<GunBehaviour>()) Discard(*gun);
    _showcasedWeapon = {};
    // Reset by hand, because a slide that is cut short may not reach its completion handler, and a
    // flag left set would block browsing at the next opening.
    _tweenInProgress = false;
}

Ref<GunBehaviour> ArmoryBehaviour::SpawnWeaponAtContainer(WeaponTypes type, SceneObject& container) {
    const Ref<GunBehaviour> gun = AssetController::Instance()->GetWeapon(type);
    gun->Object().SetParent(container, Keep::LocalPlacement);
    gun->InitForDisplay();
    return gun;
}

void ArmoryBehaviour::DarkenWeapon(GunBehaviour& gun) const {
    for (const auto& renderer : gun.Object().GetAllInChildren<MeshRenderer>())
        renderer->SetMaterial(blackUnlitMaterial);
}

void ArmoryBehaviour::MoveWeapon(SceneObject& weapon, SceneObject& targetContainer, Vec3 offset, Action callback) {
    _tweenInProgress = true;
    // Unlike the spawn, this does not keep the local placement: the gun would then already be at
    // `offset` in the new container, with no way left to slide.
    weapon.SetParent(targetContainer);
    tween::LocalMove(weapon, offset, SlideTime).OnComplete(this, [this, callback] {
        callback();
        _tweenInProgress = false;
    });
}

}  // namespace game
