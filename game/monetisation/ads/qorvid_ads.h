#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/monetisation/ads/ad_config.h"
#include "game/monetisation/ads/ad_types.h"

namespace game {

/// The rules for when an ad may show, and the rest of the game's only way to one.
class QorvidAds {
public:
    /// `callback` runs once the SDK has started, well or badly, and the formats are set up.
    static void Initialize(engine::Action callback);
    static void Dispose();

    /// True when every rule allowed one and it is being shown.
    static bool ShowInterstitial();
    /// True when an ad is being shown; `callback` then runs once, with whether the reward was earned.
    static bool ShowRewarded(engine::Callback<bool> callback, const std::string& rewardSource);

    /// Showing is refused while no-ads is active.
    static void ToggleBannerVisibility(bool visible);
    static bool IsBannerVisible();
    /// In canvas units, whether or not the banner is visible.
    static float GetBannerHeight();

    static bool IsRewardedReady();
    static bool IsInterstitialReady();
    /// No-ads blocks interstitials and the banner, never rewarded ads.
    static bool NoAdsActive();
    static double InterstitialInterval() { return AdConfig::InterstitialInterval(); }
    static double InitialInterstitialDelay() { return AdConfig::InitialInterstitialDelaySeconds(); }
    static double InterstitialMinLevelRequirement() { return AdConfig::InterstitialMinLevelReq(); }

    using RewardedAdAction = engine::StaticEvent<const std::string&, AdStatus>;
    /// Raised with the reward source for every outcome: an ad watched out gives `Reward` and then `Close`.
    static inline RewardedAdAction RewardedAdWatched;
};

}  // namespace game
