#pragma once

#include <vector>

#include "engine/ui/controls/recycling_list.h"
#include "game/meta/collections/panel/inventory_item_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One item in the grid of the collection panel. Cells keep each other up to date through their static events.
class InventoryCellView : public Component {
public:
    static inline StaticEvent<InventoryCellView&> ItemSelected;
    static inline StaticEvent<InventoryCellView&> ItemEquipped;

    static void Describe(Type<InventoryCellView>& type);

    /// Restores its whole look from the record. Without one it shows nothing.
    void SetData(InventoryItem data);
    const InventoryItem& GetData() const { return _data; }

    void SetUnlocked();
    void SetEquipped();
    void SetPrice(PurchaseType purchaseType, int price);
    void SetLocked();
    void SetNeutral() { ShowUnselected(false); }
    void SetSelected();
    void OnButtonClicked() { ItemSelected.Raise(*this); }

private:
    void OnCreate() override;
    void OnItemSelected(const InventoryCellView& cell);
    void ShowUnselected(bool locked);
    /// Shows that one of the three price containers, or none.
    void ShowPriceContainer(Ref<SceneObject> shown);

    Ref<SceneObject> container;
    Ref<Image> itemImage;
    Ref<Image> itemImageFull;
    Ref<Image> itemOutlineImage;
    Ref<SceneObject> itemBlackenImage;
    Ref<SceneObject> equippedIcon;
    Ref<SceneObject> lockIcon;
    Ref<SceneObject> softCurrencyPriceContainer;
    Ref<Text> softCurrencyPriceText;
    Ref<SceneObject> rewardedAdPriceContainer;
    Ref<SceneObject> levelRequirementContainer;
    Ref<Text> levelRequirementText;
    Color selectedColor;
    Color neutralColor;

    InventoryItem _data;
};

/// One row of that grid.
class InventoryRowCellView : public CellView {
public:
    static void Describe(Type<InventoryRowCellView>& type);

    /// Cells past the end of the list stay empty.
    void SetData(const std::vector<InventoryItem>& list, int startingIndex);

private:
    std::vector<Ref<InventoryCellView>> rowCellViews;
};

}  // namespace game
