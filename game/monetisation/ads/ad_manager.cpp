/*
 * Connects the ad SDK to the game's own events and analytics. Once the SDK reports that it has
 * started, each format is set up by subscribing to its SDK events, and the full-screen formats
 * then load their first ad. From there the SDK events drive the cycle: a hidden or failed ad
 * triggers the next load, and outcomes are raised again as game events that carry a status.
 * Showing is a separate path, which does nothing unless an ad is ready.
 */
#include "game/monetisation/ads/ad_manager.h"

#include "framework/services/coroutine_controller.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/prelude.h"
#include "game/shell/state/player_data.h"
#include "platform/ads/ad_sdk.h"

namespace game {
namespace {

using platform::AdInfo;

/// The delay between loads doubles up to 2 to this power, in seconds.
constexpr int MaxBackOffExponent = 6;
constexpr Color Transparent{0, 0, 0, 0};

platform::AdSdk& Sdk() {
    return Service<platform::AdSdk>();
}

}  // namespace

void AdManager::Initialize(Action callback) {
    _keys = AdSdkKeys::Load();
    // Subscribed before the SDK is started below, so the event can't be missed even if it is
    // raised during that call. `callback` runs last, when the formats have been set up.
    Sdk().Initialized.Once(this, [this, callback = std::move(callback)] {
        if (!NoAdsActive()) {
            SetUpInterstitials();
            SetUpBanner();
        }
        SetUpRewardedAds();
        callback();
    });
    Sdk().Initialize(_keys.sdkKey);
}

bool AdManager::NoAdsActive() {
    // Read first: an end time that was never set reads as the moment of reading.
    const DateTime endTime = PlayerData::NoAds24HoursEndTime();
    return PlayerData::NoAdsForever() || endTime > Calendar::Now();
}

// `retryAttempt` is captured by reference and must outlive the subscriptions, so callers pass a
// field of this manager. Each full-screen format has its own counter, so failures of one don't
// slow the other.
void AdManager::KeepLoaded(platform::FullScreenAds& ads, int& retryAttempt, void (AdManager::*load)()) {
    ads.Loaded.Subscribe(this, [&retryAttempt] { retryAttempt = 0; });
    ads.LoadFailed.Subscribe(this, [this, &retryAttempt, load] {
        // The count rises before the delay is worked out: the first failure waits 2 seconds, the
        // second 4, the sixth 64, and later ones stay at 64 until a load succeeds.
        retryAttempt = std::min(retryAttempt + 1, MaxBackOffExponent);
        CoroutineController::DoAfterGivenRealtime(float(1 << retryAttempt), {this, load});
    });
    ads.DisplayFailed.Subscribe(this, load);
    ads.Hidden.Subscribe(this, load);
    (this->*load)();
}

void AdManager::SetUpInterstitials() {
    platform::FullScreenAds& ads = Sdk().Interstitial();
    KeepLoaded(ads, _interstitialRetryAttempt, &AdManager::LoadInterstitial);
    ads.DisplayFailed.Subscribe(this,
                                [this] { InterstitialVideoShown.Raise(_keys.interstitialAdUnit, AdStatus::Error); });
    // A closed interstitial is raised as `Reward`. Rewarded ads differ: closing raises `Close`,
    // and `Reward` comes only from the SDK's reward event.
    ads.Hidden.Subscribe(this, [this] { InterstitialVideoShown.Raise(_keys.interstitialAdUnit, AdStatus::Reward); });
    ads.RevenuePaid.Subscribe(this, [](const AdInfo& ad) {
        Log::Info("Interstitial revenue paid");
        AnalController::TrackAdRevenue(ad);
    });
}

void AdManager::SetUpRewardedAds() {
    platform::FullScreenAds& ads = Sdk().Rewarded();
    KeepLoaded(ads, _rewardedRetryAttempt, &AdManager::LoadRewardedAd);
    ads.DisplayFailed.Subscribe(this, [this] { RewardedVideoShown.Raise(_keys.rewardedAdUnit, AdStatus::Error); });
    ads.Hidden.Subscribe(this, [this] { RewardedVideoShown.Raise(_keys.rewardedAdUnit, AdStatus::Close); });
    ads.RewardReceived.Subscribe(this, [this](const AdInfo& ad) {
        AnalController::ReportAdImpression(AdType::Rewarded, ad.placement);
        RewardedVideoShown.Raise(_keys.rewardedAdUnit, AdStatus::Reward);
    });
    ads.RevenuePaid.Subscribe(this, &AnalController::TrackAdRevenue);
}

void AdManager::SetUpBanner() {
    platform::BannerAds& banner = Sdk().Banner();
    banner.Clicked.Subscribe(this, [] { AnalController::ReportAdClick(AdType::Banner); });
    banner.RevenuePaid.Subscribe(this, &AnalController::TrackAdRevenue);
    banner.Create(_keys.bannerAdUnit, Transparent);
    // Must be set before the event below: a listener that shows the banner in response would
    // otherwise be turned away by `ToggleBannerVisibility`.
    _hasBanner = true;
    BannerAdsInitialized.Raise();
}

void AdManager::LoadInterstitial() {
    Sdk().Interstitial().Load(_keys.interstitialAdUnit);
}

bool AdManager::IsInterstitialReady() const {
    return Sdk().Interstitial().IsReady(_keys.interstitialAdUnit);
}

void AdManager::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    Sdk().Interstitial().Show(_keys.interstitialAdUnit, "");
    AnalController::ReportAdImpression(AdType::Interstitial);
}

void AdManager::LoadRewardedAd() {
    Sdk().Rewarded().Load(_keys.rewardedAdUnit);
}

bool AdManager::IsRewardedReady() const {
    return Sdk().Rewarded().IsReady(_keys.rewardedAdUnit);
}

void AdManager::ShowRewarded(const std::string& rewardSource) {
    if (!IsRewardedReady()) return;
    Sdk().Rewarded().Show(_keys.rewardedAdUnit, rewardSource);
    // For rewarded ads the click is reported when the ad is requested, and the impression only
    // when the reward arrives.
    AnalController::ReportAdClick(AdType::Rewarded, rewardSource);
}

void AdManager::ToggleBannerVisibility(bool visible) {
    // A banner that was never set up must not count as visible, or screens would leave room for it.
    if (!_hasBanner || visible == _isBannerShowing) return;
    if (visible) {
        Sdk().Banner().Show(_keys.bannerAdUnit);
    } else {
        Sdk().Banner().Hide(_keys.bannerAdUnit);
    }
    _isBannerShowing = visible;
}

}  // namespace game
