/*
 * Adds the ad screen, the store dialog and its stars to the given registry.
 */
#include "platform/types.h"

#include "platform/ads/ad_screen.h"
#include "platform/store/store_dialog.h"

namespace platform {

void RegisterPlatformTypes(engine::TypeRegistry& types) {
    types.Add<AdScreen, StoreDialog, RatingStar>();
}

}  // namespace platform
