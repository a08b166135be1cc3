/*
 * Builds the services one after another and registers them under their interface types, so callers
 * need not know the local classes. The order matters only at the top: if the settings throw,
 * nothing after them runs, and no other service is set up on that folder.
 */
#include "platform/local_services.h"

#include "platform/ads/placeholder_ads.h"
#include "platform/analytics/file_analytics.h"
#include "platform/config/file_remote_config.h"
#include "platform/config/local_online_services.h"
#include "platform/haptics/rumble_haptics.h"
#include "platform/settings/sqlite_settings.h"
#include "platform/store/local_store.h"
#include "platform/store/system_browser.h"

namespace platform {

using engine::Provide;

void ProvideLocalServices(const std::string& dataFolder, bool onDevice) {
    // First, because it takes the folder's lock.
    Provide<SavedSettings>(std::make_unique<SqliteSettings>(dataFolder));
    Provide<OnlineServices>(std::make_unique<LocalOnlineServices>());
    Provide<RemoteConfig>(std::make_unique<FileRemoteConfig>(dataFolder + "/remote_config.json"));
    ProvideFileAnalytics(dataFolder + "/analytics.jsonl");
    Provide<AdSdk>(MakePlaceholderAds());
    Provide<Store>(std::make_unique<LocalStore>());
    Provide<ReviewFlow>(std::make_unique<LocalReviewFlow>());
    Provide<Browser>(std::make_unique<SystemBrowser>(onDevice));
    // Building the rumbling kind already starts SDL subsystems, so off a device it is not made at
    // all.
    Provide<Haptics>(onDevice ? MakeRumbleHaptics() : std::make_unique<NoHaptics>());
}

}  // namespace platform
