/*
 * Shows the collection as a scrolling grid with a purchase button under it, and leads taps and
 * payments to the controller. As the list's source it turns the current tab's items into rows. A
 * tapped cell is previewed first, and then its status decides: an owned item is equipped at once,
 * an unsold one brings up the button for its kind of payment, and the rest hide both buttons. Both
 * ways of paying end in OnPurchaseSuccessful. Bind and Unbind have to stay in step, since the
 * cells' selection event is static and outlives the view.
 */
#include "game/meta/collections/panel/inventory_panel_view.h"

#include "engine/render/render_texture.h"
#include "engine/ui/ui.h"
#include "game/meta/collections/panel/inventory_cell_view.h"
#include "game/meta/collections/panel/inventory_elements.h"
#include "game/meta/collections/panel/inventory_panel_controller.h"
#include "game/meta/collections/panel/tab_control_element.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/ads/rewarded_button_element.h"
#include "game/shell/flow/game_controller.h"
#include "game/shell/hud/ui_controller.h"

namespace game {

namespace {

constexpr float RowHeight = 100;
constexpr float BannerCheckInterval = 0.25f;

}  // namespace

void InventoryPanelView::Describe(Type<InventoryPanelView>& type) {
    using View = InventoryPanelView;
    type.Base<UiView>()
        .Required("tabControl", &View::tabControl)
        .Required("rawImage", &View::rawImage)
        .Required("buttonParent", &View::buttonParent)
        .Required("softCurrencyPurchaseButton", &View::softCurrencyPurchaseButton)
        .Required("rewardedAdPurchaseButton", &View::rewardedAdPurchaseButton)
        .Required("inventoryScroller", &View::inventoryScroller)
        .Required("inventoryItemPrefab", &View::inventoryItemPrefab)
        .Field("numberOfCellsPerRow", &View::numberOfCellsPerRow);
}

void InventoryPanelView::Open() {
    // A second call would start another button routine beside the first, and Close could stop only
    // the one whose handle is kept.
    if (Opened()) return;
    _buttonPositioningCoroutine = StartRoutine(KeepButtonsAboveBanner());
    Reload();
    UiView::Open();
}

void InventoryPanelView::Close() {
    _buttonPositioningCoroutine.Stop();
    UiView::Close();
}

void InventoryPanelView::Bind() {
    tabControl->TabChanged.Subscribe(this, &InventoryPanelView::OnTabChanged);
    softCurrencyPurchaseButton->PurchaseSuccessful.Subscribe(this, &InventoryPanelView::OnPurchaseSuccessful);
    // The item is noted at the tap, because the selection may have moved on by the time the ad is
    // resolved.
    rewardedAdPurchaseButton->Clicked.Subscribe(this, [this] { _advertisedItem = _currentItemData; });
    rewardedAdPurchaseButton->Resolved.Subscribe(this, &InventoryPanelView::OnRewardedResolved);
    InventoryCellView::ItemSelected.Subscribe(this, &InventoryPanelView::OnItemSelected);
    inventoryScroller->SetSource(this);
    rawImage->SetTexture(GameController::Instance()->Rentex512);
    // Comes after the subscriptions and the list's source, so that a tab change raised from here
    // would be heard and could fill the list.
    tabControl->Initialize();
    UiController::Instance()->BringIndicatorsToFront();
}

void InventoryPanelView::Unbind() {
    tabControl->TabChanged.Unsubscribe(this);
    softCurrencyPurchaseButton->PurchaseSuccessful.Unsubscribe(this);
    rewardedAdPurchaseButton->Clicked.Unsubscribe(this);
    rewardedAdPurchaseButton->Resolved.Unsubscribe(this);
    InventoryCellView::ItemSelected.Unsubscribe(this);
    tabControl->Dispose();
}

int InventoryPanelView::GetNumberOfCells() const {
    const int items = int(Controller().ItemsOf(_currentTabType).size());
    // Rounds up, so that a part-filled row counts: with 3 cells per row, 15 items give 17 / 3 = 5
    // rows, 16 give 18 / 3 = 6, and none give 0. The number per row must be at least 1.
    return (items + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float InventoryPanelView::GetCellViewSize(int /*dataIndex*/) const {
    return RowHeight;
}

Ref<CellView> InventoryPanelView::GetCellView(RecyclingList& list, int dataIndex) {
    const Ref<InventoryRowCellView> row = list.TakeCell(inventoryItemPrefab);
    // Row 2 starts at item 6 when a row has 3 cells. numberOfCellsPerRow has to match the cells in
    // the row prefab, or items would be repeated or left out between rows.
    row->SetData(Controller().ItemsOf(_currentTabType), dataIndex * numberOfCellsPerRow);
    return row;
}

void InventoryPanelView::OnTabChanged(InventoryTabType tabType) {
    _currentTabType = tabType;
    // Forgotten so that the item can be tapped again after coming back to its tab; OnItemSelected
    // ignores a tap on the current one.
    _currentItemData = nullptr;
    TogglePurchaseButton(nullptr);
    Reload();
    rewardedAdPurchaseButton->SetRewardSource(fmt::format("{}ShopBuyButton", EnumName(tabType)));
}

void InventoryPanelView::SelectCell(InventoryCellView& cell) {
    _currentItemData = cell.GetData();
    cell.SetSelected();
}

void InventoryPanelView::OnItemSelected(InventoryCellView& cell) {
    const InventoryItem data = cell.GetData();
    // A second tap on the same item would only build its preview again.
    if (data == _currentItemData) return;
    SelectCell(cell);
    Controller().OnItemSelected(cell);

    if (data->itemStatus == ItemStatus::NotPurchased) return OfferForSale(data);
    if (data->itemStatus == ItemStatus::Unlocked) {
        // The cell moves the mark on screen, and the controller then updates the records and saves
        // the choice.
        cell.SetEquipped();
        Controller().OnItemEquipped(data);
    }
    // Reached by equipped and locked items as well, which have nothing to sell, so an offer left
    // from the item before goes away.
    TogglePurchaseButton(nullptr);
}

void InventoryPanelView::OfferForSale(const InventoryItem& data) {
    switch (data->purchaseType) {
        case PurchaseType::RewardedAd: return TogglePurchaseButton(rewardedAdPurchaseButton.Get());
        case PurchaseType::SoftCurrency1:
            softCurrencyPurchaseButton->SetPrice(data);
            return TogglePurchaseButton(softCurrencyPurchaseButton.Get());
        default: return TogglePurchaseButton(nullptr);
    }
}

// Shows the given button and hides the other. Null matches neither, so both are hidden.
void InventoryPanelView::TogglePurchaseButton(const Component* button) {
    softCurrencyPurchaseButton->Object().SetActive(button == softCurrencyPurchaseButton.Get());
    rewardedAdPurchaseButton->Object().SetActive(button == rewardedAdPurchaseButton.Get());
}

void InventoryPanelView::OnPurchaseSuccessful(InventoryItem data) {
    TogglePurchaseButton(nullptr);
    // Unlocking comes first and equipping second, so the choice that is saved is an item the
    // player already owns.
    Controller().OnItemPurchased(data);
    Controller().OnItemEquipped(data);
}

void InventoryPanelView::OnRewardedResolved(bool success) {
    // Emptied whether the ad succeeded or not, so one tap gives at most one item and a result
    // without a tap gives none.
    const InventoryItem item = std::exchange(_advertisedItem, nullptr);
    if (success && item) OnPurchaseSuccessful(item);
}

Routine InventoryPanelView::KeepButtonsAboveBanner() {
    // Each pass counts from this one position, so the lift does not add up: from a height of 20, a
    // banner of 50 gives 70 on every pass, and 20 again once it is gone.
    const Vec2 rest = buttonParent->AnchoredPosition();
    while (true) {
        const float lift = QorvidAds::IsBannerVisible() ? QorvidAds::GetBannerHeight() : 0;
        buttonParent->SetAnchoredPosition(rest + Vec2{0, lift});
        // The banner is asked about again and again, so the buttons follow within about a quarter
        // of a second when it comes or goes. The loop has no end of its own; Close stops it.
        co_await Seconds(BannerCheckInterval);
    }
}

}  // namespace game
