#pragma once

#include <vector>

#include "platform/ads/ad_sdk.h"

namespace platform {

/// An ad SDK that does nothing until the test plays its part. Install it before the ad layer starts.
class FakeAdSdk : public AdSdk {
public:
    struct FullScreen : FullScreenAds {
        void Load(const std::string& /*adUnit*/) override { ++loads; }
        bool IsReady(const std::string& /*adUnit*/) const override { return ready; }
        void Show(const std::string& /*adUnit*/, const std::string& placement) override {
            ready = false;
            shown.push_back(placement);
        }

        void FinishLoading() {
            ready = true;
            Loaded.Raise({});
        }

        bool ready = false;
        int loads = 0;
        std::vector<std::string> shown;  ///< The placements.
    };

    struct Strip : BannerAds {
        void Create(const std::string& /*adUnit*/, engine::Color /*background*/) override { calls.push_back("create"); }
        void Show(const std::string& /*adUnit*/) override { calls.push_back("show"); }
        void Hide(const std::string& /*adUnit*/) override { calls.push_back("hide"); }
        float AdaptiveHeight(float /*width*/) const override { return 50; }

        std::vector<std::string> calls;
    };

    static FakeAdSdk& Install() { return engine::Provide<AdSdk>(std::make_unique<FakeAdSdk>()); }

    std::string Name() const override { return "fake"; }
    void Initialize(const std::string& /*sdkKey*/) override {}
    float ScreenDensity() const override { return 3; }
    FullScreenAds& Interstitial() override { return interstitial; }
    FullScreenAds& Rewarded() override { return rewarded; }
    BannerAds& Banner() override { return banner; }

    FullScreen interstitial;
    FullScreen rewarded;
    Strip banner;
};

}  // namespace platform
