/*
 * Runs the shop page. Bind fills three groups of cards from the catalogue, then listens for tab
 * changes, which swap the scrolled content, and for ended requests, which refill the gun and
 * ticket cards. The controller opens and closes its button within the base class's own opening and
 * closing. Bind and Unbind form a pair, and the saved drag threshold doubles as the sign that the
 * view is bound.
 */
#include "game/monetisation/shop/panel/shop_panel_controller.h"

#include "engine/ui/ui.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/monetisation/shop/iap_controller.h"
#include "game/monetisation/shop/panel/shop_cards.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

namespace {

constexpr int ShopDragThreshold = 20;  ///< Canvas units.

/// Gives the cards the offers from `first` on, which are numbered without gaps.
void FillCards(const std::vector<Ref<ShopSmallItemElement>>& cards, OfferType first) {
    const IAPContainer& catalogue = *IAPContainer::Instance();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The card at index 2 gets the offer numbered first + 2, so the order of the cards in the
        // list must follow the order of the offers.
        const auto offer = OfferType(int(first) + int(i));
        const IAPBundleContent* bundle = catalogue.GetIAPBundleData(offer);
        // A number without a bundle is skipped, and its card keeps what it showed before.
        if (!bundle) continue;
        // The first item stands for the whole offer. The bundle must hold at least one item, and
        // the catalogue must know it, as both results are used directly.
        cards[i]->SetItem(*catalogue.GetIAPItemData(bundle->Content.front()));
        cards[i]->SetType(offer);  // A gun that the player has shows as owned.
    }
}

}  // namespace

void ShopPanelController::Describe(Type<ShopPanelController>& type) {
    type.Base<UiController>().Required("closeButton", &ShopPanelController::closeButton);
}

void ShopPanelController::Open() {
    UiController::Open();
    closeButton->Connect({this, &ShopPanelController::OnCloseButtonClicked});
    closeButton->Open();
    AnalController::ReportShopMenuOpen();
}

// Undoes Open in reverse order, so the button has lost its callback before the base class closes.
void ShopPanelController::Close() {
    closeButton->Close();
    closeButton->Disconnect();
    UiController::Close();
}

void ShopPanelView::Describe(Type<ShopPanelView>& type) {
    type.Base<UiView>()
        .Required("tabContents", &ShopPanelView::tabContents)
        .Required("shopTabController", &ShopPanelView::shopTabController)
        .Required("scrollRect", &ShopPanelView::scrollRect)
        .Required("gunItems", &ShopPanelView::gunItems)
        .Required("skipItItems", &ShopPanelView::skipItItems)
        .Required("moneyItems", &ShopPanelView::moneyItems);
}

void ShopPanelView::Bind() {
    shopTabController->Initialize();
    InitializeGuns();
    InitializeSkipIts();
    InitializeMoneys();
    // Subscribing after Initialize is early enough, because the default tab is chosen a frame
    // later; that first change is what brings up the content.
    shopTabController->ShopTabChanged.Subscribe(this, &ShopPanelView::OnShopTabChanged);
    // A pack can hold a gun that has a card of its own, or endless tickets that make the ticket cards needless.
    IAPController::RequestEnded.Subscribe(this, [this] {
        // The outcome is not looked at, so this also runs after a request that brought nothing.
        InitializeGuns();
        InitializeSkipIts();
    });
    game::UiController::Instance()->BringIndicatorsToFront();
    // The old value must be read before the next line replaces it, or Unbind would have nothing to
    // restore.
    _initialDragThreshold = EventSystem::DragThreshold();
    EventSystem::SetDragThreshold(ShopDragThreshold);
}

void ShopPanelView::Unbind() {
    // Empty means that Bind has not run or that Unbind already has, so a repeated call does
    // nothing.
    if (!_initialDragThreshold) return;
    shopTabController->Dispose();
    shopTabController->ShopTabChanged.Unsubscribe(this);
    IAPController::RequestEnded.Unsubscribe(this);
    // Restores the old threshold and empties the optional in one step: 10 becomes 20 while bound,
    // then 10 again.
    EventSystem::SetDragThreshold(*std::exchange(_initialDragThreshold, std::nullopt));
}

void ShopPanelView::InitializeGuns() {
    FillCards(gunItems, OfferType::SawedShotgun);
}

void ShopPanelView::InitializeSkipIts() {
    FillCards(skipItItems, OfferType::SkipAds5);
}

void ShopPanelView::InitializeMoneys() {
    FillCards(moneyItems, OfferType::SoftCurrency2500);
}

void ShopPanelView::ChangeContent(ShopTabType type) {
    for (const auto& [tabType, content] : tabContents) content->Object().SetActive(tabType == type);
    // Each tab type that can be chosen needs an entry in the map, since at throws on a missing
    // key.
    scrollRect->SetContent(tabContents.at(type));
    scrollRect->SetVerticalPosition(1);
    // Without this, speed left from scrolling the previous tab could carry the new content away
    // from its top.
    scrollRect->StopMovement();
}

}  // namespace game
