/*
 * Opens the leaderboard from its HUD button and sets off the climb when the popup opens. The
 * popup's own opening runs first, and the leaderboard does the rest.
 */
#include "game/meta/leaderboard/leaderboard_screen.h"

#include "game/meta/leaderboard/fake_leaderboard.h"
#include "game/shell/hud/ui_controller.h"

namespace game {

void LeaderboardButtonController::OnClick() {
    game::UiController::OpenLeaderboard();
}

void LeaderboardPopupView::Describe(Type<LeaderboardPopupView>& type) {
    type.Base<ShrinkingPopupView>().Required("leaderboard", &LeaderboardPopupView::leaderboard);
}

void LeaderboardPopupView::Open() {
    ShrinkingPopupView::Open();
    leaderboard->TweenTest();
}

}  // namespace game
