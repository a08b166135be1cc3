/*
 * Plays the part of an ad SDK with local templates. Load, Show and Initialize do not raise their
 * events themselves but post them, so a caller is never called back from inside its own call. A
 * full-screen ad goes from Show to the posted Open, then through Advance on each platform phase to
 * Finish. _showing is set for that whole stretch, while _screen exists only from Open to Finish.
 */
#include "platform/ads/placeholder_ads.h"

#include "engine/assets/content.h"
#include "engine/core/time.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "platform/ads/ad_screen.h"
#include "platform/completions.h"

namespace platform {
namespace {

using namespace engine;

constexpr const char* NetworkName = "placeholder";

// The ad is copied because callers pass temporaries, but the event is held by reference. It must
// therefore belong to the owner or outlive it.
void PostEvent(const Entity* owner, const Event<const AdInfo&>& event, const AdInfo& ad) {
    Post({owner, [&event, ad] { event.Raise(ad); }});
}

class PlaceholderFullScreenAds : public FullScreenAds, public Entity {
public:
    PlaceholderFullScreenAds(std::string format, std::string address, bool rewards)
        : _format(std::move(format)), _address(std::move(address)), _rewards(rewards) {
        World::On(Phase::Platform).Subscribe(this, &PlaceholderFullScreenAds::Advance);
    }

    void Load(const std::string& adUnit) override {
        // An empty unit fails and leaves an earlier loaded unit in place.
        if (adUnit.empty()) return PostEvent(this, LoadFailed, Info(adUnit));
        Post({this, [this, adUnit] {
                  // One unit is remembered at a time, so loading a second makes the first not
                  // ready. Showing does not clear it, which is why the unit is ready again after
                  // the ad ends.
                  _loadedUnit = adUnit;
                  Loaded.Raise(Info(adUnit));
              }});
    }

    bool IsReady(const std::string& adUnit) const override { return _loadedUnit == adUnit && !_showing; }

    void Show(const std::string& adUnit, const std::string& placement) override {
        if (!IsReady(adUnit)) return PostEvent(this, DisplayFailed, Info(adUnit, placement));
        // Set before Open runs, so a second Show in between finds IsReady false and ends in
        // DisplayFailed.
        _showing = Info(adUnit, placement);
        Post({this, &PlaceholderFullScreenAds::Open});
    }

private:
    AdInfo Info(const std::string& adUnit, const std::string& placement = {}) const {
        // The last member, revenue, keeps its default of 0.
        return {adUnit, _format, NetworkName, placement};
    }

    void Open() {
        // Only one ad can have the screen.
        if (!World::Current().IsPaused())
            Guard(GetHandle(), [this] { _screen = Template<AdScreen>(_address).Instantiate(); });
        // Reached without a screen when the world is already paused or the template gave none.
        // _showing is emptied before the event goes out, so a handler can show again.
        if (!_screen) return DisplayFailed.Raise(*std::exchange(_showing, {}));

        _watchedSeconds = 0;
        _closeRequested = false;
        _screen->ShowProgress(0);
        _screen->Clicked.Subscribe(this, [this] { Clicked.Raise(*_showing); });
        // Only noted here. Advance does the closing, so the screen is not destroyed while it is
        // raising its own event.
        _screen->CloseRequested.Subscribe(this, [this] { _closeRequested = true; });
        World::Current().SetPaused(true);
        Displayed.Raise(*_showing);
        RevenuePaid.Raise(*_showing);
    }

    void Advance() {
        if (!_screen) return;
        // Real time is used because Open has paused the world.
        _watchedSeconds += Time::RealDelta();
        _screen->ShowProgress(_watchedSeconds);
        // With a duration of 5, closing at 3 s gives false and no reward. If the close request and
        // the end fall in the same step, the ad counts as watched.
        const bool watchedOut = _watchedSeconds >= _screen->duration;
        if (watchedOut || _closeRequested) Finish(watchedOut);
    }

    void Finish(bool watchedOut) {
        // Taken out first, because the events below still need it after the state is cleared.
        // Handlers thus find the screen gone, the pause lifted and the format ready for another
        // Show.
        const AdInfo ad = *std::exchange(_showing, {});
        _screen->Object().SetActive(false);
        std::exchange(_screen, {})->Object().Destroy();
        World::Current().SetPaused(false);
        if (_rewards && watchedOut) RewardReceived.Raise(ad);
        Hidden.Raise(ad);
    }

    std::string _format;
    std::string _address;
    bool _rewards;
    std::optional<std::string> _loadedUnit;
    std::optional<AdInfo> _showing;
    Ref<AdScreen> _screen;
    float _watchedSeconds = 0;
    bool _closeRequested = false;
};

class PlaceholderBanner : public BannerAds, public Entity {
public:
    void Create(const std::string& adUnit, Color background) override {
        _ad.adUnitIdentifier = adUnit;
        if (adUnit.empty()) return PostEvent(this, LoadFailed, _ad);
        // A second Create reuses the screen and only changes its colour, so the click handler is
        // subscribed once and a click is raised once.
        if (!_screen) {
            _screen = Template<AdScreen>(Address).Instantiate();
            _screen->Clicked.Subscribe(this, [this] { Clicked.Raise(_ad); });
        }
        _screen->background->color = background;
        PostEvent(this, Loaded, _ad);
    }

    void Show(const std::string& /*adUnit*/) override {
        // Without a successful Create there is nothing to show, and no revenue event follows.
        if (!_screen) return;
        _screen->Object().SetActive(true);
        PostEvent(this, RevenuePaid, _ad);
    }

    void Hide(const std::string& /*adUnit*/) override {
        if (_screen) _screen->Object().SetActive(false);
    }

    // Read from the template itself, so the height is known before a banner is created.
    float AdaptiveHeight(float /*width*/) const override { return Template<AdScreen>(Address)->height; }

private:
    static constexpr const char* Address = "platform/banner_ad";

    AdInfo _ad{"", "Banner", NetworkName, ""};
    Ref<AdScreen> _screen;
};

class PlaceholderAds : public AdSdk, public Entity {
public:
    std::string Name() const override { return NetworkName; }
    void Initialize(const std::string& sdkKey) override {
        // Start-up succeeds exactly when the key is not empty. Only that answer is captured, not
        // the key.
        Post({this, [this, hasKey = !sdkKey.empty()] { Initialized.Raise(hasKey); }});
    }
    /// A point is a canvas unit.
    float ScreenDensity() const override { return Screen::Height() / Canvas::ReferenceHeight; }

    FullScreenAds& Interstitial() override { return _interstitial; }
    FullScreenAds& Rewarded() override { return _rewarded; }
    BannerAds& Banner() override { return _banner; }

private:
    PlaceholderFullScreenAds _interstitial{"Interstitial", "platform/interstitial_ad", false};
    PlaceholderFullScreenAds _rewarded{"Rewarded", "platform/rewarded_ad", true};
    PlaceholderBanner _banner;
};

}  // namespace

std::unique_ptr<AdSdk> MakePlaceholderAds() {
    return std::make_unique<PlaceholderAds>();
}

}  // namespace platform
