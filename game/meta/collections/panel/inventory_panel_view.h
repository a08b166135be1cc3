#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "framework/ui/ui_view.h"
#include "game/meta/collections/panel/inventory_item_data.h"

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace game {

class InventoryCellView;
class InventoryPanelController;
class InventoryRowCellView;
class RewardedButtonElement;
class ShopPurchaseButton;
class TabControlElement;

/// The collection's grid and purchase buttons. A tap on a cell previews its item, and equips it or offers it for sale.
class InventoryPanelView : public UiView<InventoryPanelController>, public IListSource {
public:
    static void Describe(Type<InventoryPanelView>& type);

    void Open() override;
    void Close() override;

    void Reload() { inventoryScroller->ReloadData(); }
    void SelectCell(InventoryCellView& cell);
    /// Shows that one of the two purchase buttons, or neither.
    void TogglePurchaseButton(const Component* button);

    int GetNumberOfCells() const override;
    float GetCellViewSize(int dataIndex) const override;
    Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void Bind() override;
    void Unbind() override;

    void OnTabChanged(InventoryTabType tabType);
    void OnItemSelected(InventoryCellView& cell);
    void OfferForSale(const InventoryItem& data);
    void OnPurchaseSuccessful(InventoryItem data);
    void OnRewardedResolved(bool success);
    Routine KeepButtonsAboveBanner();

    Ref<TabControlElement> tabControl;
    Ref<RawImage> rawImage;
    Ref<RectTransform> buttonParent;
    Ref<ShopPurchaseButton> softCurrencyPurchaseButton;
    Ref<RewardedButtonElement> rewardedAdPurchaseButton;
    Ref<RecyclingList> inventoryScroller;
    Template<InventoryRowCellView> inventoryItemPrefab;
    int numberOfCellsPerRow = 3;

    InventoryTabType _currentTabType = InventoryTabType::Charm;
    InventoryItem _currentItemData;  ///< Of the selected cell; none after a change of tab.
    InventoryItem _advertisedItem;   ///< What the ad that is playing pays for.
    RoutineHandle _buttonPositioningCoroutine;
};

}  // namespace game
