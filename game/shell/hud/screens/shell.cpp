// The hub's operations for the shell's own screens.

#include "game/shell/hud/loading_screen_controller.h"
#include "game/shell/hud/screens/mounting.h"
#include "game/shell/level_end/game_over_panel_controller.h"
#include "game/shell/popups/info_popup_controller.h"

namespace game {

bool UiController::IsLoadingScreenActive() {
    const Ref<UiController> hub = Instance();
    // A missing hub or loading screen counts as not active. IsOpen stays true until the fade has
    // ended, so this can still be true after the closing callback has run.
    return hub && hub->loadingScreen && hub->loadingScreen->IsOpen;
}

void UiController::OpenLoadingScreen(Action opened) {
    if (loadingScreen) loadingScreen->Open();
    // Runs whether or not there is a loading screen, and does not wait for any animation.
    opened();
}

void UiController::CloseLoadingScreen(Action closing) {
    const Ref<UiController> hub = Instance();
    if (!hub) return;
    // Without a loading screen there is no bar to wait for, so the callback runs straight away.
    if (!hub->loadingScreen) return closing();
    // Set before Close, which starts the work that leads to it. It replaces any earlier callback
    // and runs when the bar is full, before the fade.
    hub->loadingScreen->Closing = std::move(closing);
    hub->loadingScreen->Close();
}

void UiController::OpenGameOverPanel(Callback<GameOverPanelController&> onGameOverPanelLoaded) {
    Present<GameOverPanelController>({.keepAs = &UiController::gameOverPanel, .prepare = onGameOverPanelLoaded});
}

void UiController::CloseGameOverPanel() {
    Dismiss(&UiController::gameOverPanel);
}

void UiController::OpenInfoPopup(std::string header, Asset<Sprite> icon, std::string buttonText, bool showButton,
                                 Action buttonAction, Action onOpened, Action onClosed) {
    const InfoPopupModel model{std::move(header), std::move(icon), std::move(buttonText), showButton, buttonAction};
    const auto fill = [model, onOpened](InfoPopupController& popup) {
        popup.Model() = model;
        // Registered while the popup is being prepared, before Present opens it, so the opening is
        // not missed.
        popup.OnOpened(onOpened);
    };
    Present<InfoPopupController>({.keepAs = &UiController::_infoPopup, .prepare = fill, .onClosed = onClosed});
}

void UiController::CloseInfoPopup() {
    CloseAndDismiss(&UiController::_infoPopup);
}

}  // namespace game
