/*
 * Opens and closes the popups that offer a boost. Closing takes two steps: a blocker goes up while
 * the content shrinks, and when that ends the controller is closed and the popup unmounted.
 */
#include "game/monetisation/offers/popups/boost_offer_popup.h"

#include "engine/tween/tween.h"
#include "framework/services/audio.h"
#include "framework/ui/ui_system.h"
#include "game/shell/state/asset_controller.h"

namespace game {

namespace {

constexpr float ScaleTime = 0.5f;

}  // namespace

void BoostOfferView::Describe(Type<BoostOfferView>& type) {
    type.Field("contentRoot", &BoostOfferView::contentRoot, "Content")
        .Field("foregroundBlocker", &BoostOfferView::foregroundBlocker, "ForegroundBlocker")
        .Field("scalesIn", &BoostOfferView::scalesIn)
        .Action("CloseWithAnimationAndUnmount", &BoostOfferView::CloseWithAnimationAndUnmount);
}

void BoostOfferView::Open() {
    UiView::Open();
    if (scalesIn) {
        // Set before the tween, so that it grows from nothing.
        contentRoot->SetLocalScale(0);
        tween::Scale(contentRoot, 1, ScaleTime).Ease(Ease::OutBack);
    }
    Audio::Instance()->Play(AssetController::Instance()->PopupAudioClip);
}

void BoostOfferView::CloseWithAnimationAndUnmount() {
    // The active blocker also marks that closing has begun, so a second call does not restart the
    // animation.
    if (foregroundBlocker->IsActiveSelf()) return;
    foregroundBlocker->SetActive(true);
    tween::Kill(contentRoot);
    tween::Scale(contentRoot, 0, ScaleTime).Ease(Ease::InBack).OnComplete(this, &BoostOfferView::CloseAndUnmount);
}

void BoostOfferView::CloseAndUnmount() {
    const auto controller = Object().Get<framework::UiController<>>();
    // Comes before unmounting, since a boost controller drops its ad subscription here.
    controller->Close();
    UISystem::Unmount(controller);
}

}  // namespace game
