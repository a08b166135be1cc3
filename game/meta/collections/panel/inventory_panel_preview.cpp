// What the collection panel puts on the preview stage and into the stat box.

#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_charm_behaviour.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/panel/inventory_cell_view.h"
#include "game/meta/collections/panel/inventory_elements.h"
#include "game/meta/collections/panel/inventory_panel_controller.h"
#include "game/meta/collections/skin_controller.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/meta/pets/pet_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"
#include "game/shell/unlocks/recording_area.h"

namespace game {

namespace {

// Previewed when nothing in the tab is equipped. It is looked up as an id, not as a place in the
// list.
constexpr int FirstItemId = 1;
constexpr float CharmScale = 6.8f;
constexpr Vec3 TankDrop{0, -1, 0};

struct Placement {
    float scale;
    Vec3 offset;
};

// Gives the size a pet should have on the stage and a shift that is added to petOffset. A Tank2
// stands at 0.78, one unit lower than the pets of the default case.
Placement PlacementOf(PetType pet) {
    switch (pet) {
        case PetType::Tank1: return {1, TankDrop};
        case PetType::Tank2: return {0.78f, TankDrop};
        default: return {1.12f, Vec3{0}};
    }
}

}  // namespace

void InventoryPanelController::OnTabChanged(InventoryTabType tabType) {
    _currentTabType = tabType;
    int shownId = FirstItemId;
    for (const InventoryItem& item : ItemsOf(tabType)) {
        // At most one record should match, as OnItemEquipped sets the others of the type back to
        // Unlocked.
        if (item->itemStatus == ItemStatus::Equipped) shownId = item->id;
    }
    switch (tabType) {
        case InventoryTabType::Charm: ShowCharm(shownId); break;
        case InventoryTabType::Pet: ShowPet(shownId); break;
        case InventoryTabType::WeaponSkin: ShowGun(); break;
    }
    // The view forgets its selected item on a tab change too. A record still marked would get the
    // outline again when its row is next filled.
    ClearSelection();
}

void InventoryPanelController::OnItemSelected(const InventoryCellView& cell) {
    // The cell must hold a record, because its id is read below.
    const InventoryItem& selected = cell.GetData();
    // No cell speaks for a record that has been scrolled out of view.
    for (const InventoryItem& item : ItemsOf(_currentTabType)) item->IsSelected = item == selected;
    switch (_currentTabType) {
        case InventoryTabType::Charm: return ShowCharm(selected->id);
        case InventoryTabType::Pet: return ShowPet(selected->id);
        case InventoryTabType::WeaponSkin: return ShowSkin(selected->id);
    }
}

void InventoryPanelController::ClearSelection() {
    for (const InventoryTabType tabType : EnumValues<InventoryTabType>()) {
        for (const InventoryItem& item : ItemsOf(tabType)) item->IsSelected = false;
    }
}

void InventoryPanelController::ShowCharm(int id) {
    const Asset<CharmData> charm = CharmController::Instance()->GetCharmDataById(id);
    inventoryInfoElement->UpdateValues(&*charm);
    RecordingArea::Instance()->Record(charm->CharmPrefab.Object(), CharmScale);
    RecordingArea::Instance()->TurnFacingCamera(WeaponCharmBehaviour::Face);
    // The charm has taken the stage, so the gun is let go. ShowGun sees the empty reference and
    // puts the gun up anew.
    _gunBehaviour = {};
}

void InventoryPanelController::ShowPet(int id) {
    const Asset<PetData> pet = PetController::Instance()->GetPetData(id);
    inventoryInfoElement->UpdateValues(&*pet);
    const SceneObject& model = pet->PetPrefab().Object();
    // The wanted size is divided by the template's own scale: 1.12 for a template scaled by 2 is
    // passed on as 0.56. Only x is read, so the template has to be scaled evenly and not by zero.
    const auto [scale, offset] = PlacementOf(pet->PetType);
    // The template's own scale is the one for the lane.
    RecordingArea::Instance()->Record(model, scale / model.LocalScale().x, petOffset + offset);
    _gunBehaviour = {};
}

// Changes the skin on the gun already standing there, so ShowGun must have run since the last
// charm or pet. OnTabChanged sees to that when the skin tab is entered.
void InventoryPanelController::ShowSkin(int id) {
    const Asset<SkinData> skin = SkinController::Instance()->GetSkinById(id);
    inventoryInfoElement->UpdateValues(&*skin);
    _gunBehaviour->ApplySkin(skin);
}

void InventoryPanelController::ShowGun() {
    const WeaponTypes gun = PlayerData::EquippedWeaponType();
    // A gun still on the stage is kept and not recorded a second time; only its display setup and
    // its skin are done again.
    if (!_gunBehaviour) {
        const SceneObject& model = AssetController::Instance()->GetWeaponPrefab(gun).Object();
        _gunBehaviour =
            RecordingArea::Instance()->Record(model, showcaseData->Of(gun).Scale)->GetInChildren<GunBehaviour>();
    }
    _gunBehaviour->InitForDisplay();
    // The equipped skin is asked of SkinController, not taken from the id that OnTabChanged found.
    // A skin that was only tried on gives way to it.
    ShowSkin(SkinController::Instance()->GetEquippedSkin(gun)->skinId);
}

}  // namespace game
