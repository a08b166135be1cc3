#pragma once

namespace game {

/// The fixed ad settings. Their remote keys are registered, but the rules follow the values here.
struct AdConfig {
    static constexpr bool AdsEnabled() { return true; }
    static constexpr bool BannerEnabled() { return true; }
    static constexpr bool RewardedEnabled() { return true; }
    static constexpr bool InterstitialEnabled() { return true; }
    static constexpr double InitialInterstitialDelaySeconds() { return 0; }
    /// Completed levels before the first interstitial.
    static constexpr double InterstitialMinLevelReq() { return 6; }
    /// Real seconds between interstitials.
    static constexpr double InterstitialInterval() { return 60; }
    static constexpr bool InterstitialAutoShow() { return false; }
    /// Whether a rewarded ad restarts the wait for the next interstitial.
    static constexpr bool ResetIsCdOnRwWatched() { return false; }

    static constexpr const char* AdsEnabledRemoteKey() { return "ads_enabled"; }
    static constexpr const char* BannerEnabledRemoteKey() { return "banner_enabled"; }
    static constexpr const char* RewardedEnabledRemoteKey() { return "rewarded_enabled"; }
    static constexpr const char* InterstitialEnabledRemoteKey() { return "interstitial_enabled"; }
    static constexpr const char* InterstitialDelayRemoteKey() { return "interstitial_initial_delay_seconds"; }
    static constexpr const char* InterstitialFirstLevelRemoteKey() { return "interstitial_first_level_to_display"; }
    static constexpr const char* InterstitialIntervalRemoteKey() { return "interstitial_interval"; }
    static constexpr const char* InterstitialAutoShowEnabledKey() { return "interstitial_auto_show_enabled"; }
    static constexpr const char* ResetIsCdOnRwWatchedKey() { return "reset_is_cd_on_rw_watched"; }
};

}  // namespace game
