/*
 * Runs a button that earns a reward through a skip-ad ticket or a rewarded ad. When enabled
 * without an ad ready, it polls for one with growing pauses and lifts the overlay once one
 * appears. A press tries a ticket first and an ad second, and both paths report through the same
 * two events.
 */
#include "game/monetisation/ads/rewarded_button_element.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/ads/skip_ad_ticket.h"
#include "game/shell/flow/game_controller.h"

namespace game {
namespace {

constexpr int AvailabilityChecks = 10;
/// Each wait between checks is this many game seconds longer than the last.
constexpr float CheckDelayStep = 0.5f;

/// A scene without a `GameController` has no start-up to wait for.
bool IsStartUpOver() {
    const Ref<GameController> controller = GameController::Instance();
    return !controller || controller->IsInitialized();
}

}  // namespace

void RewardedButtonElement::Describe(Type<RewardedButtonElement>& type) {
    type.Field("rewardedSource", &RewardedButtonElement::rewardedSource)
        .Field("button", &RewardedButtonElement::button, ".")
        .Field("clickAudioSource", &RewardedButtonElement::clickAudioSource, ".")
        .Field("blacken", &RewardedButtonElement::blacken, "Blacken")
        .Action("OnButtonClicked", &RewardedButtonElement::OnButtonClicked);
}

bool RewardedButtonElement::IsRewardedAvailable() {
    return IsStartUpOver() && QorvidAds::IsRewardedReady();
}

void RewardedButtonElement::OnCreate() {
    // A swipe across it spends nothing.
    button->tapOnly = true;
}

void RewardedButtonElement::OnEnable() {
    const bool hasAd = IsRewardedAvailable();
    // A ticket keeps the button usable without an ad, but the polling below starts all the same.
    ToggleBlacken(!hasAd && !SkipAdTicket::IsAvailable());
    if (!hasAd) _availabilityCheck = StartRoutine(CheckAvailability());
}

void RewardedButtonElement::OnDisable() {
    _availabilityCheck.Stop();
}

Routine RewardedButtonElement::CheckAvailability() {
    co_await Until([] { return IsStartUpOver(); });
    // The pauses run 0.5, 1, 1.5 seconds and so on, so the tenth and last check comes 22.5 game
    // seconds after the first. Enabling the button again starts a new series.
    for (int check = 1; check <= AvailabilityChecks; ++check) {
        if (IsRewardedAvailable()) {
            ToggleBlacken(false);
            co_return;
        }
        co_await Seconds(CheckDelayStep * float(check));
    }
}

void RewardedButtonElement::ToggleInteractive(bool isInteractive) {
    button->SetInteractable(isInteractive);
}

void RewardedButtonElement::ToggleBlacken(bool isBlackenEnabled) {
    if (isBlackenEnabled) Log::Info("Blacken enabled");
    blacken->SetActive(isBlackenEnabled);
    ToggleInteractive(!isBlackenEnabled);
}

void RewardedButtonElement::OnButtonClicked() {
    Audio::Instance()->Play(clickAudioSource);
    Vibrator::Light();

    if (SkipAdTicket::TryUse(rewardedSource)) {
        Clicked.Raise();
        Resolved.Raise(true);
    } else if (!IsRewardedAvailable()) {
        // This press was not accepted, so neither `Clicked` nor `Resolved` is raised.
        ToggleBlacken(true);
    } else {
        Clicked.Raise();
        // Blocks further presses while the ad runs; `OnRewardedAdWatched` lifts the block.
        ToggleInteractive(false);
        if (!QorvidAds::ShowRewarded({this, &RewardedButtonElement::OnRewardedAdWatched}, rewardedSource)) {
            // A refused request never runs the callback, so the outcome is delivered here.
            // Otherwise the button would stay blocked and listeners would wait for `Resolved`.
            OnRewardedAdWatched(false);
        }
    }
}

void RewardedButtonElement::OnRewardedAdWatched(bool isSuccess) {
    // Comes before the event, so a listener that disables the button has the last word.
    ToggleInteractive(true);
    Resolved.Raise(isSuccess);
    Vibrator::Success();
}

}  // namespace game
