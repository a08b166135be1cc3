/*
 * Connects the rating popup's two buttons. The rate button plays a sound, starts the review
 * through RateUsController and closes the popup, while the close button only closes it. Both end
 * in the controller's Close.
 */
#include "game/meta/rating/rate_us_popup_controller.h"

#include "framework/services/audio.h"
#include "game/meta/rating/rate_us_controller.h"
#include "game/shell/widgets/button_element_controller.h"

namespace game {

void RateUsPopupController::Describe(Type<RateUsPopupController>& type) {
    type.Base<UiController>()
        .Required("audioSource", &RateUsPopupController::audioSource)
        .Action("OnRateUsClick", &RateUsPopupController::OnRateUsClick);
}

void RateUsPopupController::OnRateUsClick() {
    Audio::Instance()->Play(audioSource);
    RateUsController::Instance()->RateAndReview();
    // Closes without waiting for the review, whose callbacks belong to RateUsController and not to
    // this popup.
    Close();
}

void RateUsPopupView::Describe(Type<RateUsPopupView>& type) {
    type.Base<PopupView>().Required("closeButton", &RateUsPopupView::closeButton);
}

void RateUsPopupView::Open() {
    PopupView::Open();
    // The close button has an opening of its own, which follows the popup's.
    closeButton->Open();
}

void RateUsPopupView::Bind() {
    closeButton->Connect({this, &RateUsPopupView::OnCloseButtonClicked});
}

void RateUsPopupView::Unbind() {
    // Undoes the Connect of Bind, so the button does not call a view that is unbound.
    closeButton->Disconnect();
}

void RateUsPopupView::OnCloseButtonClicked() {
    // Disabled first, so that a second click cannot ask for the close again.
    closeButton->SetInteractable(false);
    Controller().Close();
}

}  // namespace game
