/*
 * Shows or hides the remove-ads button as the game moves between the merge screen, a run and the
 * weapon inventory, and requests the permanent offer when pressed. Events merely propose a state;
 * ToggleActive has the last word.
 */
#include "game/monetisation/packs/no_ads_buy_element.h"

#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/shop/iap_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr int FirstShownAfterLevels = 6;

}  // namespace

void NoAdsBuyElement::Describe(Type<NoAdsBuyElement>& type) {
    type.Required("container", &NoAdsBuyElement::container)
        .Action("OnButtonClicked", &NoAdsBuyElement::OnButtonClicked);
}

void NoAdsBuyElement::OnEnable() {
    // With no-ads already active the button is hidden and no event is subscribed to, so nothing
    // can bring it back while it stays enabled.
    if (QorvidAds::NoAdsActive()) return container->SetActive(false);
    SceneController::LevelInitialized.Subscribe(this, [this] { ToggleActive(true); });
    SceneController::GameStarted.Subscribe(this, [this] { ToggleActive(false); });
    PlayerData::NoAdsActivated.Subscribe(this, [this] { ToggleActive(false); });
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Subscribe(this,
                                                                          [this](bool open) { ToggleActive(!open); });
}

void NoAdsBuyElement::OnDisable() {
    SceneController::LevelInitialized.Unsubscribe(this);
    SceneController::GameStarted.Unsubscribe(this);
    PlayerData::NoAdsActivated.Unsubscribe(this);
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Unsubscribe(this);
}

void NoAdsBuyElement::ToggleActive(bool isActive) {
    // The conditions are checked anew on each call, since closing the inventory asks for the
    // button even after ads were removed. With 5 completed levels it stays hidden; with 6 it can
    // appear.
    container->SetActive(isActive && !QorvidAds::NoAdsActive() &&
                         PlayerData::CompletedLevelCount() >= FirstShownAfterLevels);
}

void NoAdsBuyElement::OnButtonClicked() {
    IAPController::Instance()->Request(OfferType::NoAdsPermanent);
}

}  // namespace game
