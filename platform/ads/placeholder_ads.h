#pragma once

#include <memory>

#include "platform/ads/ad_sdk.h"

namespace platform {

/// Labelled stand-ins for ads, from the templates in `content/platform`. They earn nothing. A full-screen one ends by
/// itself after a few seconds, and only a rewarded one that runs to that end pays. Once a format has loaded, its next
/// ad is always at hand.
std::unique_ptr<AdSdk> MakePlaceholderAds();

}  // namespace platform
