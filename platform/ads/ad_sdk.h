#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace platform {

/// The ad that a callback is about.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;  ///< US dollars.
};

/// What can happen to an ad of one format. None of it is raised from inside the call that caused it.
struct AdCallbacks {
    engine::Event<const AdInfo&> Loaded;
    engine::Event<const AdInfo&> LoadFailed;
    engine::Event<const AdInfo&> Displayed;
    engine::Event<const AdInfo&> DisplayFailed;
    engine::Event<const AdInfo&> Clicked;
    engine::Event<const AdInfo&> RevenuePaid;
    engine::Event<const AdInfo&> RewardReceived;  ///< Rewarded ads only, and before `Hidden`.
    engine::Event<const AdInfo&> Hidden;
};

/// A format that covers the screen and pauses the game. Showing may use the loaded ad up, and ends in exactly one of
/// `Hidden` and `DisplayFailed`.
class FullScreenAds : public AdCallbacks {
public:
    virtual ~FullScreenAds() = default;

    virtual void Load(const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(const std::string& adUnit, const std::string& placement) = 0;
};

/// The strip at the bottom centre of the screen.
class BannerAds : public AdCallbacks {
public:
    virtual ~BannerAds() = default;

    /// A new banner is hidden.
    virtual void Create(const std::string& adUnit, engine::Color background) = 0;
    virtual void Show(const std::string& adUnit) = 0;
    virtual void Hide(const std::string& adUnit) = 0;
    /// In points, for a banner `width` points wide; -1 is the whole screen's width.
    virtual float AdaptiveHeight(float width) const = 0;
};

/// The ad mediation SDK.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    /// How the analytics services know this SDK.
    virtual std::string Name() const = 0;
    virtual void Initialize(const std::string& sdkKey) = 0;
    /// Pixels per point.
    virtual float ScreenDensity() const = 0;

    virtual FullScreenAds& Interstitial() = 0;
    virtual FullScreenAds& Rewarded() = 0;
    virtual BannerAds& Banner() = 0;

    /// Raised with whether start-up succeeded.
    engine::Event<bool> Initialized;
};

}  // namespace platform
