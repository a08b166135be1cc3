/*
 * Logs an https address and, on a device, has SDL open it; other addresses are refused with an
 * error.
 */
#include "platform/store/system_browser.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace platform {

using engine::Log;

void SystemBrowser::OpenAddress(const std::string& address) {
    if (!address.starts_with("https://")) {
        Log::Error("Cannot open \"{}\": it is not an https address.", address);
        return;
    }
    Log::Info("Opening {}", address);
    if (_onDevice && SDL_OpenURL(address.c_str()) != 0) Log::Error("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace platform
