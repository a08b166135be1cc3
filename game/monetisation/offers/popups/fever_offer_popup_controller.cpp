/*
 * Runs a timed offer: a countdown routine started on binding ticks down on screen, and either its
 * end, the no-thanks button or a watched ad leads to Complete, which reports one outcome and
 * closes the popup. Controller and view share the awaiting-ad flag, which holds the clock still
 * while an ad is pending.
 */
#include "game/monetisation/offers/popups/fever_offer_popup_controller.h"

#include "engine/core/time.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text/text.h"

namespace game {

void FeverOfferPopupController::Open() {
    BoostOfferController::Open();
    rewardedButton->Clicked.Subscribe(this, [this] { _isAwaitingAd = true; });
}

// Clearing the flag lets the countdown go on after a failed ad, so the player can still try again
// or decline.
void FeverOfferPopupController::OnAdResolved(bool isAdSuccess) {
    _isAwaitingAd = false;
    if (isAdSuccess) Grant();
}

void FeverOfferPopupController::Complete(bool accepted) {
    // The countdown, the button and the ad can each end the popup; this check drops whichever
    // comes after it has closed, so listeners hear one outcome.
    if (!IsOpen()) return;
    FeverOfferCompleted.Raise(accepted);
    UnmountPanel();
}

void FeverOfferPopupController::UnmountPanel() {
    View().CloseAndUnmount();
}

void FeverOfferPopupView::Describe(Type<FeverOfferPopupView>& type) {
    type.Base<LinkedView>()
        .Required("heartBeatAnimation", &FeverOfferPopupView::heartBeatAnimation)
        .Required("countdownText", &FeverOfferPopupView::countdownText)
        .Action("OnNoThanksButtonClicked", &FeverOfferPopupView::OnNoThanksButtonClicked);
}

Routine FeverOfferPopupView::CountDown() {
    // Starting from 3 it shows 3, 2, 1 and 0, each for at least a second of counted time, so the
    // offer lasts about four seconds.
    for (int remaining = Model().RemainingSeconds; remaining >= 0; --remaining) {
        heartBeatAnimation->Restart();
        countdownText->SetText(std::to_string(remaining));
        for (float shown = 0; shown < 1;) {
            co_await NextFrame();
            if (!Controller().IsAwaitingAd()) shown += Time::Delta();
        }
    }
    Controller().Complete(false);
}

}  // namespace game
