// The hub's operations for quests, the login bonus, the leaderboard and the rating prompt.

#include "game/meta/leaderboard/leaderboard_screen.h"
#include "game/meta/login/login_bonus_popup_controller.h"
#include "game/meta/quests/screens/daily_quest_popup_controller.h"
#include "game/meta/rating/rate_us_popup_controller.h"
#include "game/shell/hud/screens/mounting.h"

namespace game {

void UiController::OpenDailyQuestPopup() {
    Present<DailyQuestPopupController>();
}

void UiController::OpenLoginBonusPopup() {
    Present<LoginBonusPopupController>();
}

void UiController::OpenLeaderboard() {
    Present<LeaderboardPopupController>();
}

void UiController::OpenRateUsPopup(Action onClosed) {
    Present<RateUsPopupController>({.onClosed = std::move(onClosed)});
}

}  // namespace game
