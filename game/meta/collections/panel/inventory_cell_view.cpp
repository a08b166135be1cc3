/*
 * Draws the collection's items in rows of cells, each cell taking its look from the shared record
 * it was last given. SetData sets price, lock and marks afresh, because the list uses its rows
 * again for other items. Later changes come by events: a tap raises ItemSelected and a cell that
 * becomes equipped raises ItemEquipped, so cells drop their outline or mark without knowing one
 * another. The selection is kept in the record, so it is still there when the item is scrolled
 * back.
 */
#include "game/meta/collections/panel/inventory_cell_view.h"

#include "engine/ui/ui.h"
#include "game/meta/collections/panel/inventory_panel_controller.h"

namespace game {

void InventoryCellView::Describe(Type<InventoryCellView>& type) {
    using Cell = InventoryCellView;
    type.Required("container", &Cell::container)
        .Required("itemImage", &Cell::itemImage)
        .Required("itemImageFull", &Cell::itemImageFull)
        .Required("itemOutlineImage", &Cell::itemOutlineImage)
        .Required("itemBlackenImage", &Cell::itemBlackenImage)
        .Required("equippedIcon", &Cell::equippedIcon)
        .Required("lockIcon", &Cell::lockIcon)
        .Required("softCurrencyPriceContainer", &Cell::softCurrencyPriceContainer)
        .Required("softCurrencyPriceText", &Cell::softCurrencyPriceText)
        .Required("rewardedAdPriceContainer", &Cell::rewardedAdPriceContainer)
        .Required("levelRequirementContainer", &Cell::levelRequirementContainer)
        .Required("levelRequirementText", &Cell::levelRequirementText)
        .Field("selectedColor", &Cell::selectedColor)
        .Field("neutralColor", &Cell::neutralColor)
        .Action("OnButtonClicked", &Cell::OnButtonClicked);
}

void InventoryCellView::OnCreate() {
    ItemEquipped.Subscribe(this, [this](InventoryCellView& cell) {
        // A record may be in an idle row too, which must not take the mark from the row on show.
        if (cell._data != _data) equippedIcon->SetActive(false);
    });
    ItemSelected.Subscribe(this, [this](InventoryCellView& cell) { OnItemSelected(cell); });
    // The bought item's cell takes the equipped look here and, by raising ItemEquipped, takes the
    // mark from the cell that had it.
    InventoryPanelController::PurchaseSuccessful.Subscribe(this, [this](const InventoryItem& data) {
        if (data == _data) SetEquipped();
    });
}

void InventoryCellView::SetData(InventoryItem data) {
    container->SetActive(data != nullptr);
    equippedIcon->SetActive(false);
    // Stored before the look is set, for SetEquipped raises ItemEquipped and the other cells
    // compare this record with theirs.
    _data = std::move(data);
    if (!_data) return;

    itemImageFull->Object().SetActive(_data->UseFullImage);
    itemImage->Object().SetActive(!_data->UseFullImage);
    (_data->UseFullImage ? itemImageFull : itemImage)->SetSprite(_data->icon);
    switch (_data->itemStatus) {
        case ItemStatus::Equipped: SetEquipped(); break;
        case ItemStatus::Unlocked: SetUnlocked(); break;
        case ItemStatus::Locked:
            SetPrice(_data->purchaseType, _data->price);
            // Comes after SetPrice, so that a level requirement can take the place of the price.
            SetLocked();
            break;
        case ItemStatus::NotPurchased:
            SetPrice(_data->purchaseType, _data->price);
            SetNeutral();
            break;
    }
    // Done last, as the looks above reset the outline to the neutral colour.
    if (_data->IsSelected) SetSelected();
}

void InventoryCellView::SetUnlocked() {
    ShowPriceContainer({});
    SetNeutral();
}

void InventoryCellView::SetEquipped() {
    SetUnlocked();
    equippedIcon->SetActive(true);
    ItemEquipped.Raise(*this);
}

void InventoryCellView::SetPrice(PurchaseType purchaseType, int price) {
    softCurrencyPriceText->SetText(std::to_string(price));
    switch (purchaseType) {
        case PurchaseType::SoftCurrency1: return ShowPriceContainer(softCurrencyPriceContainer);
        case PurchaseType::RewardedAd: return ShowPriceContainer(rewardedAdPriceContainer);
        default: return ShowPriceContainer({});
    }
}

void InventoryCellView::SetLocked() {
    // A requirement of 5 shows "REACH LV. 5" in place of the price. With NoLevelRequirement, which
    // is -1, the price container stays as it was set before.
    if (_data->levelRequirement > 0) {
        ShowPriceContainer(levelRequirementContainer);
        levelRequirementText->SetText(fmt::format("REACH LV. {}", _data->levelRequirement));
    }
    ShowUnselected(true);
}

void InventoryCellView::SetSelected() {
    itemOutlineImage->SetColor(selectedColor);
}

void InventoryCellView::OnItemSelected(const InventoryCellView& cell) {
    if (!_data) return;
    // Records are compared, not cells, so two cells with the same record both count as selected.
    _data->IsSelected = cell._data == _data;
    if (_data->IsSelected) return SetSelected();
    // A locked cell that loses the selection has to keep its dark cover and lock, which SetNeutral
    // would hide.
    if (_data->itemStatus == ItemStatus::Locked) return SetLocked();
    SetNeutral();
}

void InventoryCellView::ShowUnselected(bool locked) {
    itemOutlineImage->SetColor(neutralColor);
    itemBlackenImage->SetActive(locked);
    lockIcon->SetActive(locked);
}

void InventoryCellView::ShowPriceContainer(Ref<SceneObject> shown) {
    for (const auto& price : {softCurrencyPriceContainer, rewardedAdPriceContainer, levelRequirementContainer}) {
        price->SetActive(price == shown);
    }
}

void InventoryRowCellView::Describe(Type<InventoryRowCellView>& type) {
    type.Required("rowCellViews", &InventoryRowCellView::rowCellViews);
}

void InventoryRowCellView::SetData(const std::vector<InventoryItem>& list, int startingIndex) {
    std::size_t index = startingIndex;
    for (const Ref<InventoryCellView>& cell : rowCellViews) {
        // With three cells, a start of 6 and a list of 8, the cells get items 6 and 7 and then
        // none.
        cell->SetData(index < list.size() ? list[index] : nullptr);
        ++index;
    }
}

}  // namespace game
