// The hub's operations for quests, the login bonus, the leaderboard and the rating prompt.

#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/meta/leaderboard/leaderboard_screen.h"
#include "game/meta/login/login_bonus_popup_controller.h"
#include "game/meta/quests/mission_controller.h"
#include "game/meta/quests/screens/daily_quest_popup_controller.h"
#include "game/meta/quests/screens/daily_quests_button_controller.h"
#include "game/meta/rating/rate_us_popup_controller.h"
#include "game/shell/hud/screen_mounting.h"

namespace game {

// The subscription made at the end hides the side buttons while the armory is open. When it closes
// they come back only if _uiEnabled is set, so a HUD that was switched off stays off.
void UiController::MountSideButtons() {
    // Mounted without Present because this button is opened through TryOpen, while Present would
    // call Open.
    UISystem::Mount<DailyQuestsButtonController>({this, [this](DailyQuestsButtonController& button) {
                                                      dailyQuestButton = button;
                                                      button.TryOpen();
                                                  }});
    // When quests are not shown yet, the button is still mounted and kept, only not opened, so
    // that a later toggle can open it.
    Present<LeaderboardButtonController>(
        {.keepAs = &UiController::_leaderboardButton, .open = MissionController::AreQuestsShown()});
    // The armory's page is see-through.
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Subscribe(
        this, [this](bool open) { ToggleSideButtons(!open && _uiEnabled); });
}

void UiController::ToggleSideButtons(bool toggle) {
    if (dailyQuestButton) toggle ? dailyQuestButton->TryOpen() : dailyQuestButton->Close();
    // Asked again on each toggle, so the leaderboard button can appear once quests are shown.
    // Asking for true while they are not closes it.
    const bool shown = toggle && MissionController::AreQuestsShown();
    if (_leaderboardButton) shown ? _leaderboardButton->Open() : _leaderboardButton->Close();
}

void UiController::OpenDailyQuestPopup() {
    // No reference is kept in the hub for this popup.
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
