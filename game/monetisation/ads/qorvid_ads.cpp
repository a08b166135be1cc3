/*
 * Decides whether an ad may be shown now and passes permitted requests to the ad manager. The
 * state behind these decisions, such as the time of the last interstitial and the pending rewarded
 * callback, is held once per world. Interstitials must pass the no-ads, settings, readiness, timer
 * and level checks. A rewarded request is remembered first, and its outcome comes back through the
 * manager's event, which hands it to the caller's callback.
 */
#include "game/monetisation/ads/qorvid_ads.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "framework/services/coroutine_controller.h"
#include "game/monetisation/ads/ad_manager.h"
#include "game/prelude.h"
#include "game/shell/state/player_data.h"
#include "platform/ads/ad_sdk.h"

namespace game {
namespace {

/// Asks the SDK about a banner as wide as the screen.
constexpr float FullWidth = -1;

struct AdRules : Entity {
    bool IsTimerReady() const;
    void OnRewardedVideoShown(const std::string& adUnit, AdStatus status);

    AdManager adManager;
    double lastTimeAdDisplayed = 0;  ///< Real time of the last interstitial; 0 before the first.
    RoutineHandle interstitialRoutine;

    std::string lastRewardedAdSource;
    Callback<bool> rewardedCallback;
    bool awaitingOutcome = false;
    /// The source of an ad that has paid and whose close is still to come.
    std::optional<std::string> closingSource;
};

PerWorld<AdRules> rules;

bool AdRules::IsTimerReady() const {
    // An interval of 0 switches the timer off, and the initial delay with it.
    if (QorvidAds::InterstitialInterval() == 0) return true;
    const double now = Time::RealNow();
    if (lastTimeAdDisplayed == 0) {
        const bool coolingDown = QorvidAds::InitialInterstitialDelay() > now;
        if (coolingDown) Log::Info("Still in initial cooldown.");
        return !coolingDown;
    }
    // With an interval of 60 and the last ad at 100, a request at 130 has 30 seconds left and is
    // refused. The fraction is dropped, so at 159.5 the 0.5 left counts as 0 and the request
    // passes.
    const int remaining = TruncateToInt(QorvidAds::InterstitialInterval() - (now - lastTimeAdDisplayed));
    if (remaining > 0) {
        Log::Info("TimerLock: Still in the interval: {}", remaining);
        return false;
    }
    Log::Info("TimerLock: UNLOCKED");
    return true;
}

// Handles each outcome of a rewarded ad. `Reward` runs the callback with true and stores the
// source in `closingSource`; the `Close` that follows is then only raised as an event. A `Close`
// or `Error` without an earlier reward runs the callback with false.
void AdRules::OnRewardedVideoShown(const std::string& /*adUnit*/, AdStatus status) {
    if (AdConfig::ResetIsCdOnRwWatched()) lastTimeAdDisplayed = Time::RealNow();

    // The close after a reward is not the outcome of an ad that the reward's callback has asked for meanwhile.
    if (const auto source = std::exchange(closingSource, {}); source && status == AdStatus::Close) {
        QorvidAds::RewardedAdWatched.Raise(*source, status);
        return;
    }

    // The source is copied, and the callback and waiting flag are cleared, before anything outside
    // is called. A listener or the callback may request another ad at once, and its new values
    // must not be mixed up with this outcome or wiped by it.
    const std::string source = lastRewardedAdSource;
    const Callback<bool> callback = std::exchange(rewardedCallback, {});
    if (std::exchange(awaitingOutcome, false) && status == AdStatus::Reward) closingSource = source;
    QorvidAds::RewardedAdWatched.Raise(source, status);
    callback(status == AdStatus::Reward);
}

bool IsLevelRequirementsSet() {
    // With a requirement of 6, the sixth completed level is enough.
    return QorvidAds::InterstitialMinLevelRequirement() <= PlayerData::CompletedLevelCount();
}

Routine ShowInterstitialsPeriodically() {
    while (AdConfig::InterstitialAutoShow()) {
        // The wait comes first, and a refused attempt is not repeated until another full interval
        // has passed.
        co_await Seconds(float(QorvidAds::InterstitialInterval()));
        QorvidAds::ShowInterstitial();
    }
}

}  // namespace

void QorvidAds::Initialize(Action callback) {
    // This address identifies the subscriptions, and `Dispose` uses the same one to remove them.
    // They are made before the manager starts, because its start-up can raise the banner event.
    AdRules* self = &*rules;
    PlayerData::NoAdsActivated.Subscribe(self, [] { ToggleBannerVisibility(false); });
    self->adManager.RewardedVideoShown.Subscribe(self, &AdRules::OnRewardedVideoShown);
    self->adManager.BannerAdsInitialized.Subscribe(self, [] {
        if (AdConfig::AdsEnabled()) ToggleBannerVisibility(true);
    });
    self->adManager.Initialize(std::move(callback));
    self->lastTimeAdDisplayed = 0;
    if (AdConfig::InterstitialAutoShow()) {
        self->interstitialRoutine = CoroutineController::Instance()->StartRoutine(ShowInterstitialsPeriodically());
    }
}

void QorvidAds::Dispose() {
    AdRules* self = &*rules;
    PlayerData::NoAdsActivated.Unsubscribe(self);
    self->adManager.RewardedVideoShown.Unsubscribe(self);
    self->adManager.BannerAdsInitialized.Unsubscribe(self);
    self->interstitialRoutine.Stop();
}

bool QorvidAds::ShowInterstitial() {
    if (NoAdsActive()) {
        Log::Info("Not showing interstitial, no ads active");
        return false;
    }
    if (!AdConfig::AdsEnabled() || !AdConfig::InterstitialEnabled()) return false;
    if (!IsInterstitialReady()) {
        Log::Info("Cannot show interstitial, is not available");
        return false;
    }
    if (!rules->IsTimerReady() || !IsLevelRequirementsSet()) return false;

    rules->adManager.ShowInterstitial();
    // The interval counts from the moment of showing, not from the closing of the ad.
    rules->lastTimeAdDisplayed = Time::RealNow();
    return true;
}

bool QorvidAds::ShowRewarded(Callback<bool> callback, const std::string& rewardSource) {
    if (!AdConfig::AdsEnabled() || !AdConfig::RewardedEnabled()) return false;
    // A refused request leaves everything as it is, so that it cannot take the reward of an ad that is running.
    if (!IsRewardedReady() || rules->awaitingOutcome) {
        Log::Info("Cannot show rewarded, is not available.");
        return false;
    }
    // The request is stored before the ad is shown, so an outcome raised during the call already
    // finds its callback and source.
    rules->rewardedCallback = std::move(callback);
    rules->lastRewardedAdSource = rewardSource;
    rules->awaitingOutcome = true;
    rules->adManager.ShowRewarded(rewardSource);
    return true;
}

void QorvidAds::ToggleBannerVisibility(bool visible) {
    // Hiding is let through even under no-ads, since the `NoAdsActivated` listener relies on it to
    // remove the banner.
    if (visible && (NoAdsActive() || !AdConfig::BannerEnabled())) return;
    rules->adManager.ToggleBannerVisibility(visible);
}

bool QorvidAds::IsBannerVisible() {
    return rules->adManager.IsBannerVisible();
}

float QorvidAds::GetBannerHeight() {
    auto& sdk = Service<platform::AdSdk>();
    // Density turns the SDK's height into pixels, and the ratio of reference to screen height
    // turns pixels into canvas units. For example, height 50, density 3, reference 1920 and screen
    // 2400 give 120.
    return sdk.Banner().AdaptiveHeight(FullWidth) * sdk.ScreenDensity() * Canvas::ReferenceHeight / Screen::Height();
}

bool QorvidAds::IsRewardedReady() {
    return AdConfig::RewardedEnabled() && rules->adManager.IsRewardedReady();
}

bool QorvidAds::IsInterstitialReady() {
    return rules->adManager.IsInterstitialReady();
}

bool QorvidAds::NoAdsActive() {
    return AdManager::NoAdsActive();
}

}  // namespace game
