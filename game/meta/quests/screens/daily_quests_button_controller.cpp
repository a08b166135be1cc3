/*
 * Shows the HUD's quest button while quests are available to the player and keeps its dot up to
 * date. Open subscribes to the events that can change what is claimable, and Close drops them
 * again. Each event makes RefreshDot ask MissionController afresh, so the order and number of
 * events do not matter.
 */
#include "game/meta/quests/screens/daily_quests_button_controller.h"

#include "game/meta/quests/mission_controller.h"
#include "game/meta/quests/screens/daily_quest_popup_controller.h"
#include "game/shell/hud/ui_controller.h"

namespace game {

void DailyQuestsButtonController::Describe(Type<DailyQuestsButtonController>& type) {
    type.Required("container", &DailyQuestsButtonController::container)
        .Required("notification", &DailyQuestsButtonController::notification)
        .Action("OnButtonClicked", &DailyQuestsButtonController::OnButtonClicked);
}

void DailyQuestsButtonController::TryOpen() {
    MissionController::AreQuestsShown() ? Open() : Close();
}

void DailyQuestsButtonController::Open() {
    container->SetActive(true);
    // Set once by hand, since the events only report changes from here on.
    RefreshDot();

    // TryOpen may open a button that is already open. Dropping the old subscriptions first keeps
    // each event from refreshing twice.
    StopListening();
    // The action carries this object as its owner, which is how StopListening can also remove the
    // subscription that is made without naming one.
    const Action refresh{this, &DailyQuestsButtonController::RefreshDot};
    MissionController::MissionCompleted.Subscribe(this, refresh);
    MissionController::MissionClaimed.Subscribe(this, refresh);
    MissionController::MissionsRefreshed.Subscribe(this, refresh);
    // No chapter follows the last, so nothing else tells of its reward being taken.
    DailyQuestPopupView::GroupMissionRewardRequested.Subscribe(refresh);
}

void DailyQuestsButtonController::Close() {
    container->SetActive(false);
    StopListening();
}

void DailyQuestsButtonController::StopListening() {
    MissionController::MissionCompleted.Unsubscribe(this);
    MissionController::MissionClaimed.Unsubscribe(this);
    MissionController::MissionsRefreshed.Unsubscribe(this);
    DailyQuestPopupView::GroupMissionRewardRequested.Unsubscribe(this);
}

void DailyQuestsButtonController::RefreshDot() {
    notification->SetActive(MissionController::Instance()->CanClaimAnyReward());
}

void DailyQuestsButtonController::OnButtonClicked() {
    game::UiController::OpenDailyQuestPopup();
}

}  // namespace game
