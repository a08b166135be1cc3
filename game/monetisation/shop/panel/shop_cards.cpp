/*
 * Connects shop cards to the purchase flow. A click sends the card's offer to IAPController, and
 * when a request ends with something obtained, the card has its button show the offer again.
 * ShopPackElement fills itself from the catalogue on being enabled, while ShopSmallItemElement
 * waits for SetItem and SetType.
 */
#include "game/monetisation/shop/panel/shop_cards.h"

#include "engine/ui/ui.h"
#include "game/monetisation/shop/iap_button_element.h"
#include "game/monetisation/shop/iap_controller.h"
#include "game/monetisation/shop/iap_item_element.h"

namespace game {

void ShopCard::Describe(Type<ShopCard>& type) {
    type.Field("offerType", &ShopCard::offerType).Required("iapButton", &ShopCard::iapButton);
}

void ShopCard::OnEnable() {
    // The offer is read at the click, not captured here, so a later SetType also changes what is
    // requested.
    iapButton->Clicked.Subscribe(this, [this] { IAPController::Instance()->Request(offerType); });
    IAPController::RequestEnded.Subscribe(this, &ShopCard::OnRequestEnded);
}

void ShopCard::OnDisable() {
    if (iapButton) iapButton->Clicked.Unsubscribe(this);
    // RequestEnded is static and outlives the card, so this must run even when the button
    // reference is empty.
    IAPController::RequestEnded.Unsubscribe(this);
}

void ShopCard::OnRequestEnded(OfferType, bool obtained) {
    // Another pack may have brought all that this one holds.
    if (obtained) iapButton->ShowOffer(offerType);
}

void ShopPackElement::Describe(Type<ShopPackElement>& type) {
    type.Base<ShopCard>()
        .Required("packTitle", &ShopPackElement::packTitle)
        .Required("shopItemElements", &ShopPackElement::shopItemElements);
}

void ShopPackElement::OnEnable() {
    ShopCard::OnEnable();
    const IAPBundleContent* bundle = IAPContainer::Instance()->GetIAPBundleData(offerType);
    // Without a bundle the title, tiles and button stay as they were, though the card is already
    // subscribed.
    if (!bundle) return;
    packTitle->SetText(bundle->HeaderTitle);
    IAPItemElement::Fill(shopItemElements, bundle->Content);
    iapButton->ShowOffer(offerType);
}

void ShopSmallItemElement::Describe(Type<ShopSmallItemElement>& type) {
    type.Base<ShopCard>()
        .Required("itemImage", &ShopSmallItemElement::itemImage)
        .Required("headerText", &ShopSmallItemElement::headerText);
}

void ShopSmallItemElement::SetItem(Asset<Sprite> icon, std::string header) {
    itemImage->SetSprite(std::move(icon));
    headerText->SetText(std::move(header));
}

void ShopSmallItemElement::SetType(OfferType offer) {
    offerType = offer;
    iapButton->ShowOffer(offer);
}

}  // namespace game
