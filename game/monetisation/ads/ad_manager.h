#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/monetisation/ads/ad_sdk_keys.h"
#include "game/monetisation/ads/ad_types.h"

namespace platform {
class FullScreenAds;
}

namespace game {

/// Wraps the ad SDK for `QorvidAds`: keeps one ad of each format loading or loaded, and reports to analytics.
class AdManager : public engine::Entity {
public:
    /// Under no-ads only rewarded ads are set up, and it stays so until the game restarts.
    void Initialize(engine::Action callback);
    static bool NoAdsActive();

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial();

    void LoadRewardedAd();
    bool IsRewardedReady() const;
    void ShowRewarded(const std::string& rewardSource);

    void ToggleBannerVisibility(bool visible);
    bool IsBannerVisible() const { return _isBannerShowing; }

    engine::Event<> BannerAdsInitialized;
    /// Both carry the ad unit.
    engine::Event<const std::string&, AdStatus> InterstitialVideoShown;
    engine::Event<const std::string&, AdStatus> RewardedVideoShown;

private:
    void SetUpInterstitials();
    void SetUpRewardedAds();
    void SetUpBanner();
    /// Loads one ad, another after each showing, and retries a failed load with a growing delay.
    void KeepLoaded(platform::FullScreenAds& ads, int& retryAttempt, void (AdManager::*load)());

    AdSdkKeys _keys;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    bool _hasBanner = false;
    bool _isBannerShowing = false;
};

}  // namespace game
