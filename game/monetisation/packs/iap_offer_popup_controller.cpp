/*
 * Shows one pack with its titles, items and price, and passes a press of its buy button on to the
 * store controller. The model supplies both the offer to request and the content to draw. The
 * popup leaves by one path, UnmountPanel, reached from the end of a store request or from the end
 * of the shrink animation after a refusal.
 */
#include "game/monetisation/packs/iap_offer_popup_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/services/audio.h"
#include "framework/ui/ui_system.h"
#include "game/monetisation/shop/iap_button_element.h"
#include "game/monetisation/shop/iap_controller.h"
#include "game/monetisation/shop/iap_item_element.h"

namespace game {

namespace {

constexpr float ShrinkTime = 0.3f;

}  // namespace

void IAPOfferPopupController::Open() {
    // A second call while open would subscribe the same handlers again.
    if (IsOpen()) return;
    UiController::Open();
    View().IAPButton().Clicked.Subscribe(this, &IAPOfferPopupController::OnIAPButtonClicked);
    IAPController::RequestEnded.Subscribe(this, &IAPOfferPopupController::UnmountPanel);
}

void IAPOfferPopupController::Close() {
    View().IAPButton().Clicked.Unsubscribe(this);
    // RequestEnded is static and outlives this popup, so the subscription has to be taken back
    // here.
    IAPController::RequestEnded.Unsubscribe(this);
    UiController::Close();
}

void IAPOfferPopupController::OnIAPButtonClicked() {
    IAPController::Instance()->Request(Model().offer);
}

void IAPOfferPopupController::UnmountPanel() {
    // Closing comes first because it still needs the view to unsubscribe from its button.
    Close();
    UISystem::Unmount(this);
}

void IAPOfferPopupView::Describe(Type<IAPOfferPopupView>& type) {
    type.Base<UiView>()
        .Required("popupTitleText", &IAPOfferPopupView::popupTitleText)
        .Required("headerText", &IAPOfferPopupView::headerText)
        .Required("itemsLine1", &IAPOfferPopupView::itemsLine1)
        .Required("itemsLine2Parent", &IAPOfferPopupView::itemsLine2Parent)
        .Required("itemsLine2", &IAPOfferPopupView::itemsLine2)
        .Required("iapButton", &IAPOfferPopupView::iapButton)
        .Required("noThanksButton", &IAPOfferPopupView::noThanksButton)
        .Field("audioSource", &IAPOfferPopupView::audioSource)
        .Field("popUpAudio", &IAPOfferPopupView::popUpAudio)
        .Action("OnNoThanksButtonClicked", &IAPOfferPopupView::OnNoThanksButtonClicked);
}

IAPButtonElement& IAPOfferPopupView::IAPButton() const {
    return *iapButton;
}

void IAPOfferPopupView::Open() {
    UiView::Open();
    if (audioSource) Audio::Instance()->Play(audioSource, popUpAudio);
}

void IAPOfferPopupView::Bind() {
    const IAPBundleContent& bundle = Model().offerData;
    popupTitleText->SetText(bundle.PopupTitle);
    headerText->SetText(bundle.HeaderTitle);
    SetData(bundle.Content);
    iapButton->ShowOffer(Model().offer);
    noThanksButton->SetInteractable(true);
}

void IAPOfferPopupView::SetData(const std::vector<IAPItemType>& items) {
    // The offset is clamped because subspan must not start beyond the end. With 5 items and 3
    // places in the first row, the overflow is the last 2; with 2 items it is empty and the second
    // row's parent is hidden.
    const auto overflow = std::span{items}.subspan(std::min(items.size(), itemsLine1.size()));
    IAPItemElement::Fill(itemsLine1, items);
    IAPItemElement::Fill(itemsLine2, overflow);
    itemsLine2Parent->SetActive(!overflow.empty());
}

void IAPOfferPopupView::OnNoThanksButtonClicked() {
    // Disabled before the animation starts, so that a second tap cannot start another shrink and
    // unmount twice. Bind enables it again for the next showing.
    noThanksButton->SetInteractable(false);
    tween::Scale(contentRoot, 0, ShrinkTime)
        .Ease(Ease::InBack)
        .OnComplete(&Controller(), &IAPOfferPopupController::UnmountPanel);
}

}  // namespace game
