/*
 * Runs a purchase button that switches between a price and a free offer for an ad.
 * CheckForAffordability works out the mode from the price, the stock, the player's money and the
 * state of the ads, and writes it to the price model, which the view listens to. A press goes
 * through OnPressed, which asks for a paid purchase, spends a ticket or shows an ad. The
 * controller only raises PurchaseRequested and takes no money itself. Its owner must call
 * CheckForAffordability when an ad becomes ready, because none of the subscriptions here reports
 * that.
 */
#include "game/merge/purchase/purchase_button_element_controller.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/text/text.h"
#include "framework/helpers/kilo_formatter.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/ads/skip_ad_ticket.h"
#include "game/shell/state/player_data.h"

namespace game {

void PurchaseButtonElementController::Describe(Type<PurchaseButtonElementController>& type) {
    type.Base<ButtonElementController>()
        .Field("rewardedEnabled", &PurchaseButtonElementController::rewardedEnabled)
        .Field("rewardedSource", &PurchaseButtonElementController::rewardedSource);
}

void PurchaseButtonElementController::Initialize() {
    ButtonElementController::Initialize();
    tapOnly = true;
    OnClicked = {this, &PurchaseButtonElementController::OnPressed};
}

void PurchaseButtonElementController::Open() {
    // Drops what an earlier Open may have left, so that opening twice without a Close does not
    // subscribe twice.
    StopListening();
    ButtonElementController::Open();
    const auto check = [this] { CheckForAffordability(); };
    _priceModel.Price.Subscribe(this, check);
    _priceModel.InStock.Subscribe(this, check);
    PlayerData::PlayerMoneyChanged.Subscribe(this, check);
}

void PurchaseButtonElementController::Close() {
    StopListening();
    ButtonElementController::Close();
}

void PurchaseButtonElementController::StopListening() {
    _priceModel.Price.Unsubscribe(this);
    _priceModel.InStock.Unsubscribe(this);
    PlayerData::PlayerMoneyChanged.Unsubscribe(this);
}

bool PurchaseButtonElementController::IsRewardedAvailable() {
    return QorvidAds::IsRewardedReady();
}

// The ad is offered only to a player who cannot pay. CanAfford is read as it was last stored, so
// it must be brought up to date before this is asked.
bool PurchaseButtonElementController::IsRewardedActive() const {
    return rewardedEnabled && !_priceModel.CanAfford.Value() && IsRewardedAvailable() && AdConfig::AdsEnabled() &&
           AdConfig::RewardedEnabled();
}

// Sets CanAfford first because the ad mode depends on it. With a price of 500 and 300 in hand,
// CanAfford is false: if an ad is ready and enabled the text is "FREE" and the button works,
// otherwise it shows the price and is disabled. At exactly 500 the player can pay, and no ad is
// offered.
void PurchaseButtonElementController::CheckForAffordability() {
    const int price = _priceModel.Price.Value();
    _priceModel.CanAfford.SetValue(PlayerData::PlayerMoney() >= price);
    const bool adMode = IsRewardedActive();
    _priceModel.AdMode.SetValue(adMode);
    _priceModel.PriceText.SetValue(adMode ? "FREE" : "$" + KiloFormatter::FormatToKilo(price));
    // Stock is needed in both modes, so an ad cannot be started for something that is not there.
    SetInteractable(_priceModel.InStock.Value() && (adMode || _priceModel.CanAfford.Value()));
}

void PurchaseButtonElementController::OnPressed() {
    if (!_priceModel.InStock.Value()) return;
    // The mode is worked out afresh at the press, as an ad may have come or gone since the last
    // check. False asks for a purchase with money.
    if (!IsRewardedActive()) return PurchaseRequested.Raise(false);
    // A used ticket counts as a watched ad, and the ad itself is then skipped.
    if (SkipAdTicket::TryUse(rewardedSource)) return OnAdResolved(true);
    QorvidAds::ShowRewarded({this, &PurchaseButtonElementController::OnAdResolved}, rewardedSource);
}

// Both the ticket and the ad end here. An ad that was not watched asks for nothing, but the button
// is still refreshed, since the ads' readiness may have changed.
void PurchaseButtonElementController::OnAdResolved(bool watched) {
    if (watched) PurchaseRequested.Raise(true);
    CheckForAffordability();
}

void PurchaseButtonElementView::Describe(Type<PurchaseButtonElementView>& type) {
    using View = PurchaseButtonElementView;
    type.Field("controller", &View::controller, ".")
        .Required("priceText", &View::priceText)
        .Required("iconImage", &View::iconImage)
        .Required("priceIcon", &View::priceIcon)
        .Required("adIcon", &View::adIcon)
        .Required("surfaceImage", &View::surfaceImage)
        .Required("defaultColor", &View::defaultColor)
        .Required("rewardedColor", &View::rewardedColor)
        .Required("uninteractableColor", &View::uninteractableColor)
        .Required("defaultName", &View::defaultName)
        .Required("rewardedName", &View::rewardedName);
}

void PurchaseButtonElementView::OnStart() {
    PurchaseButtonElementModel& model = controller->PriceModel();
    model.PriceText.Subscribe(this, [this](const std::string& text) { priceText->SetText(text); });
    model.AdMode.Subscribe(this, [this] { ShowMode(); });
    // The surface colour depends on both the mode and whether the button can be pressed, so a
    // change of either redraws it.
    controller->Model().Interactable.Subscribe(this, [this] { ShowMode(); });
}

void PurchaseButtonElementView::ShowMode() {
    const bool adMode = controller->PriceModel().AdMode.Value();
    iconImage->SetSprite(adMode ? adIcon : priceIcon);
    const Color modeColor = adMode ? rewardedColor : defaultColor;
    // A disabled button has the same colour in both modes, while its icon and name still follow
    // the mode.
    surfaceImage->color = controller->Model().Interactable.Value() ? modeColor : uninteractableColor;
    Object().SetName(adMode ? rewardedName : defaultName);
}

}  // namespace game
