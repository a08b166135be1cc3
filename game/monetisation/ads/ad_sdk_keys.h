#pragma once

#include <string>

#include "engine/assets/type.h"

namespace game {

/// What identifies this build to the ad SDK, from `settings/ad_keys`.
struct AdSdkKeys {
    static void Describe(engine::Type<AdSdkKeys>& type);
    static AdSdkKeys Load();

    std::string sdkKey;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    std::string bannerAdUnit;

private:
    void CheckForms();
};

}  // namespace game
