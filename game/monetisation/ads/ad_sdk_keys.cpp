/*
 * Loads the ad SDK's identifiers from a settings asset and checks their form, so that a mistyped
 * or truncated value is caught by an exception rather than passed on to the SDK.
 */
#include "game/monetisation/ads/ad_sdk_keys.h"

#include <cctype>

#include "game/prelude.h"

namespace game {
namespace {

constexpr size_t SdkKeyLength = 86;
constexpr size_t AdUnitLength = 16;

bool IsSdkKey(const std::string& text) {
    // The parameter is `unsigned char` because `std::isalnum` is undefined for negative values,
    // which a plain `char` may hold.
    const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return text.size() == SdkKeyLength && std::all_of(text.begin(), text.end(), allowed);
}

bool IsAdUnit(const std::string& text) {
    // Upper-case digits fail too, so `A1` in place of `a1` is enough to reject a unit.
    return text.size() == AdUnitLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

void AdSdkKeys::Describe(Type<AdSdkKeys>& type) {
    type.Required("sdkKey", &AdSdkKeys::sdkKey)
        .Required("interstitialAdUnit", &AdSdkKeys::interstitialAdUnit)
        .Required("rewardedAdUnit", &AdSdkKeys::rewardedAdUnit)
        .Required("bannerAdUnit", &AdSdkKeys::bannerAdUnit)
        .Check(&AdSdkKeys::CheckForms);
}

AdSdkKeys AdSdkKeys::Load() {
    return *LoadAsset<AdSdkKeys>("settings/ad_keys");
}

void AdSdkKeys::CheckForms() {
    // The messages state the expected form without repeating the rejected text.
    if (!IsSdkKey(sdkKey)) {
        throw std::invalid_argument(fmt::format("the SDK key must be {} letters, digits or underscores", SdkKeyLength));
    }
    if (!IsAdUnit(interstitialAdUnit) || !IsAdUnit(rewardedAdUnit) || !IsAdUnit(bannerAdUnit)) {
        throw std::invalid_argument(fmt::format("an ad unit must be {} lower-case hexadecimal digits", AdUnitLength));
    }
}

}  // namespace game
