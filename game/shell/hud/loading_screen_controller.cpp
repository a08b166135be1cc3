/*
 * Runs the loading bar through its stages: a slow creep to 90 percent, a quick fill to the end,
 * then a fade. Close starts the fill at once if the display is ready and otherwise leaves a
 * routine waiting for it. Closing is raised between fill and fade, Closed after the fade.
 */
#include "game/shell/hud/loading_screen_controller.h"

#include "engine/ui/ui.h"
#include "engine/window/display.h"

namespace game {

namespace {

constexpr float CreepLimit = 0.9f;
constexpr float CreepTime = 10;
constexpr float FullBarTime = 2;  ///< To finish a bar that is empty.
constexpr float TopUpTime = 0.1f;
constexpr float FadeTime = 0.5f;

}  // namespace

void LoadingScreenController::Describe(Type<LoadingScreenController>& type) {
    type.Field("graphics", &LoadingScreenController::graphics, ".")
        .Required("fillBar", &LoadingScreenController::fillBar);
}

void LoadingScreenController::Open() {
    // A wait left over from an earlier Close would otherwise fill the bar of the reopened screen.
    _closing.Stop();
    Dispose();
    IsOpen = true;
    Object().SetActive(true);
    // An earlier fade ends at 0, so reopening has to restore this.
    graphics->alpha = 1;
    tween::FillAmount(fillBar, CreepLimit, CreepTime).Ease(Ease::Linear);
}

void LoadingScreenController::Close() {
    _closing.Stop();
    if (Display::Current().readyForPlay) return FillBar();
    _closing = StartRoutine(CloseWhenReadyForPlay());
}

Routine LoadingScreenController::CloseWhenReadyForPlay() {
    co_await Until([] { return Display::Current().readyForPlay; });
    FillBar();
}

void LoadingScreenController::FillBar() {
    // Worked out before Dispose, which kills the tween being tested. Interrupted at 0.45, the bar
    // takes (1 - 0.45) * 2 = 1.1 seconds; with no tween running it takes 0.1.
    const float duration = tween::IsTweening(fillBar) ? (1 - fillBar->FillAmount()) * FullBarTime : TopUpTime;
    Dispose();
    tween::FillAmount(fillBar, 1, duration).Ease(Ease::Linear).OnComplete(this, &LoadingScreenController::FadeOut);
}

void LoadingScreenController::Dispose() {
    tween::Kill(fillBar);
    tween::Kill(graphics);
}

void LoadingScreenController::FadeOut() {
    Closing();
    tween::Fade(graphics, 0, FadeTime).Ease(Ease::Linear).OnComplete(this, [this] {
        IsOpen = false;
        Closed();
    });
}

}  // namespace game
