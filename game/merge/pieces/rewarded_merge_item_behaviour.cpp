/*
 * Offers a piece for a limited time. `Init` starts a countdown, and the offer ends in `Resolved`,
 * raised by the countdown, by a ticket or by the answer of an ad. The countdown's handle also
 * tells whether the offer is open: a tap counts only while it holds.
 */
#include "game/merge/pieces/rewarded_merge_item_behaviour.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/image.h"
#include "framework/services/vibrator.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/ads/skip_ad_ticket.h"
#include "game/shell/state/game_config.h"
#include "game/shell/widgets/ui_over_object_checker.h"

namespace game {

void RewardedMergeItemBehaviour::Describe(Type<RewardedMergeItemBehaviour>& type) {
    type.Base<MergeItemBehaviour>()
        .Required("rwTimerRadialImage", &RewardedMergeItemBehaviour::rwTimerRadialImage)
        .Required("rewardedSource", &RewardedMergeItemBehaviour::rewardedSource)
        .Required("layerMask", &RewardedMergeItemBehaviour::layerMask);
}

void RewardedMergeItemBehaviour::Init(int level) {
    MergeItemBehaviour::Init(level);
    _timerRoutine = StartRoutine(CountDown());
}

void RewardedMergeItemBehaviour::Dispose() {
    // Stopped first, so that the countdown cannot raise `Resolved` for a piece that is already
    // shrinking away.
    _timerRoutine.Stop();
    MergeItemBehaviour::Dispose();
}

Routine RewardedMergeItemBehaviour::CountDown() {
    const float duration = float(GameConfig::RewardedMergeItemOfferDurationInSeconds());
    float timer = duration;
    // Waits at least once, so that even an offer without any time is heard to end.
    do {
        co_await PhysicsStep();
        // `continue` goes to the loop's condition with `timer` unchanged, so the clock stands
        // still while interface covers the piece. An offer of 10 seconds at steps of 0.02 lasts
        // about 500 uncovered steps.
        if (UiOverObjectChecker::CheckIfThereUIOverObject(Object())) continue;
        timer -= Time::Step;
        rwTimerRadialImage->SetFillAmount(timer / duration);
    } while (timer > 0);
    Resolved.Raise(*this, false);
}

void RewardedMergeItemBehaviour::OnFrame() {
    // Only a tap, so that a swipe or a drag that passes over it spends nothing.
    if (Input::PointerDown()) _press.Down(IsUnderPointer(layerMask));
    // The order matters: `_press.Up` is asked before the handle is tested, so it hears of a
    // release even when the offer is over.
    if (!Input::PointerUp() || !_press.Up(IsUnderPointer(layerMask)) || !_timerRoutine) return;
    Log::Info("Clicked on: {}", Object().Name());
    if (UiOverObjectChecker::IsPointerOverUIElement() || !QorvidAds::IsRewardedReady()) return;

    // A ticket goes first and answers at once, without an ad.
    if (SkipAdTicket::TryUse(rewardedSource)) return OnAnswered(true);
    // The clock stops only when the ad could be shown; if not, the offer runs on and can be tapped
    // again.
    if (QorvidAds::ShowRewarded({this, &RewardedMergeItemBehaviour::OnAnswered}, rewardedSource)) _timerRoutine.Stop();
}

void RewardedMergeItemBehaviour::OnAnswered(bool success) {
    Resolved.Raise(*this, success);
    Vibrator::Success();
}

}  // namespace game
