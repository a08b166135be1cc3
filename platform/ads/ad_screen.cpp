/*
 * Draws the state of an ad and passes its buttons on as events. It keeps no time and closes
 * nothing itself: whoever shows the ad calls ShowProgress with the seconds watched and listens to
 * the events.
 */
#include "platform/ads/ad_screen.h"

#include "engine/assets/describe.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace platform {

using namespace engine;

void AdScreen::Describe(Type<AdScreen>& type) {
    type.Field("duration", &AdScreen::duration)
        .Field("height", &AdScreen::height)
        .Field("background", &AdScreen::background)
        .Field("countdown", &AdScreen::countdown)
        .Field("progress", &AdScreen::progress)
        .Action("Click", &AdScreen::Click)
        .Action("Close", &AdScreen::Close);
}

void AdScreen::ShowProgress(float watchedSeconds) {
    // Rounding up keeps the last second on show until it is over. With a duration of 5, 0.2 s
    // watched reads 5 with a fill of 0.04, and 4.5 s reads 1 with a fill of 0.9.
    countdown->SetText(std::to_string(CeilToInt(duration - watchedSeconds)));
    progress->SetFillAmount(InverseLerp(0, duration, watchedSeconds));
}

}  // namespace platform
