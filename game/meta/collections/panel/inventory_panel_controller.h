#pragma once

#include <vector>

#include "framework/ui/ui_controller.h"
#include "game/meta/collections/panel/inventory_item_data.h"

namespace game {

class ButtonElementController;
class GunBehaviour;
class InventoryCellView;
class InventoryInfoElement;
class InventoryPanelView;
class TabControlElement;
struct WeaponRecordingAreaData;

/// The collection panel: charms, pets and the equipped gun's skins, to look at, buy and equip. It keeps one record
/// for each item, and puts the selected one on the preview stage.
class InventoryPanelController : public framework::UiController<InventoryPanelView> {
public:
    /// The record was bought, and is equipped next.
    static inline StaticEvent<const InventoryItem&> PurchaseSuccessful;
    static inline StaticEvent<bool> InventoryPanelActiveChanged;
    static inline StaticEvent<> CloseButtonClicked;

    static void Describe(Type<InventoryPanelController>& type);

    void Initialize() override;
    void Open() override;
    void Dispose() override;
    /// Closes, and is unmounted once it has.
    void UnmountPanel();
    void OnCloseButtonClicked() { CloseButtonClicked.Raise(); }

    /// In the order of the catalogue.
    const std::vector<InventoryItem>& ItemsOf(InventoryTabType tabType) const;

    /// Previews the tab's equipped item, or its first.
    void OnTabChanged(InventoryTabType tabType);
    /// Previews it, owned or not.
    void OnItemSelected(const InventoryCellView& cell);
    void OnItemEquipped(const InventoryItem& data);
    void OnItemPurchased(const InventoryItem& data);

private:
    void PopulateCharms();
    void PopulatePets();
    void PopulateSkins();
    void ClearSelection();

    void ShowCharm(int id);
    void ShowPet(int id);
    void ShowSkin(int id);
    void ShowGun();

    Ref<InventoryInfoElement> inventoryInfoElement;
    Ref<TabControlElement> tabControl;
    Ref<ButtonElementController> closeButton;
    Vec3 petOffset{0};  ///< On the preview stage.
    Asset<WeaponRecordingAreaData> showcaseData;

    std::vector<InventoryItem> charmDatas;
    std::vector<InventoryItem> petDatas;
    std::vector<InventoryItem> skinDatas;
    int _dragThreshold = 0;  ///< As it was before the panel came.
    InventoryTabType _currentTabType{};
    Ref<GunBehaviour> _gunBehaviour;  ///< While it stands on the preview stage.
};

}  // namespace game
