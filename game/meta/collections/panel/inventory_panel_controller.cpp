/*
 * Builds a record for each charm, pet and skin out of its catalogue entry and the player's
 * progress, and turns purchases and choices into saved state. Initialize fills the three lists,
 * and the view and the preview read them through ItemsOf. The records are shared with the cells,
 * so a status changed here is what a cell draws the next time it is filled. A purchase runs
 * through OnItemPurchased and then OnItemEquipped; an item already owned needs only the second.
 * Initialize also changes the drag threshold of the whole event system, which Dispose has to put
 * back.
 */
#include "game/meta/collections/panel/inventory_panel_controller.h"

#include <stdexcept>

#include "engine/ui/controls/event_system.h"
#include "framework/ui/ui_system.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/panel/inventory_elements.h"
#include "game/meta/collections/panel/inventory_panel_view.h"
#include "game/meta/collections/panel/tab_control_element.h"
#include "game/meta/collections/skin_controller.h"
#include "game/meta/pets/pet_controller.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"
#include "game/shell/unlocks/recording_area.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

namespace {

constexpr int PanelDragThreshold = 10;  ///< Canvas units.

/// Only what an ad pays for has to wait for its level.
ItemStatus StatusOf(bool isEquipped, bool isUnlocked, PurchaseType purchaseType, int requiredLevel) {
    // Asked first, because an equipped item may be unlocked as well and would then lose its mark.
    if (isEquipped) return ItemStatus::Equipped;
    if (isUnlocked) return ItemStatus::Unlocked;
    // With a required level of 5, an ad item is Locked after 4 completed levels and NotPurchased
    // after 5. The same item sold for money is NotPurchased from the start.
    const bool waits = purchaseType == PurchaseType::RewardedAd && PlayerData::CompletedLevelCount() < requiredLevel;
    return waits ? ItemStatus::Locked : ItemStatus::NotPurchased;
}

void Add(std::vector<InventoryItem>& list, InventoryItemData data) {
    list.push_back(std::make_shared<InventoryItemData>(std::move(data)));
}

}  // namespace

void InventoryPanelController::Describe(Type<InventoryPanelController>& type) {
    using Panel = InventoryPanelController;
    type.Base<UiController>()
        .Required("inventoryInfoElement", &Panel::inventoryInfoElement)
        .Required("tabControl", &Panel::tabControl)
        .Required("closeButton", &Panel::closeButton)
        .Field("petOffset", &Panel::petOffset)
        .Required("showcaseData", &Panel::showcaseData);
}

void InventoryPanelController::Initialize() {
    // The lists are filled before OnTabChanged is subscribed, since it searches them for the
    // equipped item. The three calls append without clearing, so they expect empty lists.
    PopulateCharms();
    PopulatePets();
    PopulateSkins();
    tabControl->TabChanged.Subscribe(this, &InventoryPanelController::OnTabChanged);
    // Must be read before the next line overwrites it, or Dispose would have nothing to go back
    // to.
    _dragThreshold = EventSystem::DragThreshold();
    EventSystem::SetDragThreshold(PanelDragThreshold);
    InventoryPanelActiveChanged.Raise(true);
    UiController::Initialize();
    closeButton->Connect({this, &InventoryPanelController::OnCloseButtonClicked});
    closeButton->Open();
}

void InventoryPanelController::Open() {
    UiController::Open();
    AnalController::ReportSkinsMenuOpen();
}

void InventoryPanelController::Dispose() {
    tabControl->TabChanged.Unsubscribe(this);
    EventSystem::SetDragThreshold(_dragThreshold);
    InventoryPanelActiveChanged.Raise(false);
    closeButton->Close();
    closeButton->Disconnect();
    RecordingArea::Instance()->EndRecording();
    UiController::Dispose();
}

void InventoryPanelController::UnmountPanel() {
    // Registered before Close, so that the handler is in place however soon the closing ends.
    OnClosed({this, [this] { UISystem::Unmount(this); }});
    Close();
}

void InventoryPanelController::PopulateCharms() {
    const CharmController& charms = *CharmController::Instance();
    for (const Asset<CharmData>& charm : charms.Charms()) {
        const int id = charm->CharmId;
        const ItemStatus status = StatusOf(id == PlayerData::EquippedCharmId(), charms.IsUnlocked(id),
                                           charm->PurchaseType, charm->RequredLevelToUnlock);
        Add(charmDatas, {id, charm->Price, charm->CharmIcon(), charm->PurchaseType, status, ItemType::Charm});
    }
    Log::Info("CharmDatas populated");
}

void InventoryPanelController::PopulatePets() {
    const PetController& pets = *PetController::Instance();
    for (const Asset<PetData>& pet : pets.Pets()) {
        const int id = pet->PetId;
        const int level = pet->RequiredLevelToUnlock;
        const ItemStatus status =
            StatusOf(id == PlayerData::EquippedPetId(), pets.IsUnlocked(id), pet->PurchaseType, level);
        // The level goes into the record as well as into the status, so that the cell of a locked
        // pet can name it.
        Add(petDatas, {id, pet->Price, pet->PetIcon, pet->PurchaseType, status, ItemType::Pet, level});
    }
    Log::Info("PetDatas populated");
}

void InventoryPanelController::PopulateSkins() {
    const SkinController& skins = *SkinController::Instance();
    const WeaponTypes gun = PlayerData::EquippedWeaponType();
    // Skins are owned and equipped per gun, so these records hold for the gun that is equipped
    // while the panel is being set up.
    const int equipped = PlayerData::EquippedSkinIds()[gun];
    for (const Asset<SkinData>& skin : skins.Skins()) {
        const int id = skin->skinId;
        // A requirement of -1 lies below any count of completed levels, so a skin comes out as
        // Equipped, Unlocked or NotPurchased but not as Locked.
        const ItemStatus status = StatusOf(id == equipped, skins.IsUnlocked(gun, id), skin->purchaseType,
                                           InventoryItemData::NoLevelRequirement);
        Add(skinDatas, {id, skin->price, skin->thumbnail, skin->purchaseType, status, ItemType::WeaponSkin});
        skinDatas.back()->UseFullImage = true;
    }
    Log::Info("SkinDatas populated");
}

const std::vector<InventoryItem>& InventoryPanelController::ItemsOf(InventoryTabType tabType) const {
    switch (tabType) {
        case InventoryTabType::Charm: return charmDatas;
        case InventoryTabType::Pet: return petDatas;
        case InventoryTabType::WeaponSkin: return skinDatas;
    }
    // The tab types start at 1, so a value-initialised one, 0, ends here. A tab must have been
    // chosen before its items are asked for.
    throw std::out_of_range{fmt::format("The collection has no tab {}", int(tabType))};
}

void InventoryPanelController::OnItemEquipped(const InventoryItem& data) {
    // Goes through the list of the item's own type, so equipping a pet leaves the charm and the
    // skin alone.
    for (const InventoryItem& other : ItemsOf(InventoryTabType(data->itemType))) {
        if (other->itemStatus == ItemStatus::Equipped) other->itemStatus = ItemStatus::Unlocked;
    }
    // Has to follow the loop: after a purchase the record is already Equipped, and the loop has
    // just set it back to Unlocked.
    data->itemStatus = ItemStatus::Equipped;
    switch (data->itemType) {
        case ItemType::Charm: return PlayerData::SetEquippedCharmId(data->id);
        case ItemType::Pet: return PlayerData::SetEquippedPetId(data->id);
        case ItemType::WeaponSkin:
            return SkinController::Instance()->EquipSkin(PlayerData::EquippedWeaponType(), data->id);
    }
}

void InventoryPanelController::OnItemPurchased(const InventoryItem& data) {
    switch (data->itemType) {
        case ItemType::Charm: CharmController::Instance()->UnlockCharm(data->id); break;
        case ItemType::Pet: PetController::Instance()->UnlockPet(data->id); break;
        case ItemType::WeaponSkin:
            SkinController::Instance()->UnlockSkin(PlayerData::EquippedWeaponType(), data->id);
            break;
    }
    // Set before the event, so that listeners find the record already equipped. The previous
    // item's status and the saved choice are left to OnItemEquipped.
    data->itemStatus = ItemStatus::Equipped;
    PurchaseSuccessful.Raise(data);
    // Items paid for with an ad cost no money and are not reported as spending.
    if (data->purchaseType == PurchaseType::SoftCurrency1) {
        AnalController::ReportMoneySpent(data->price, "Core", EnumName(data->itemType));
    }
}

}  // namespace game
