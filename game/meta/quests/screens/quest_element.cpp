/*
 * Shows one quest with its reward and progress, and starts its claim. A click redraws the row as
 * claimed, sends off the coins and raises QuestClaimClicked, while QuestClaimRequested follows
 * when the first coin lands. In between, MissionController reports the claim as pending, and the
 * row treats that like a claimed quest.
 */
#include "game/meta/quests/screens/quest_element.h"

#include "game/meta/quests/mission_controller.h"
#include "game/shell/coins/moving_coins_manager.h"
#include "game/shell/state/asset_controller.h"

namespace game {

void QuestElement::Describe(Type<QuestElement>& type) {
    type.Required("outlineImage", &QuestElement::outlineImage)
        .Required("defaultColor", &QuestElement::defaultColor)
        .Required("highlightedColor", &QuestElement::highlightedColor)
        .Required("rewardIcon", &QuestElement::rewardIcon)
        .Required("rewardText", &QuestElement::rewardText)
        .Required("questTitleText", &QuestElement::questTitleText)
        .Required("progressBar", &QuestElement::progressBar)
        .Required("progressText", &QuestElement::progressText)
        .Required("claimButton", &QuestElement::claimButton)
        .Required("claimButtonText", &QuestElement::claimButtonText)
        .Action("OnGetButtonClicked", &QuestElement::OnGetButtonClicked);
}

void QuestElement::SetData(Asset<Mission> mission) {
    _mission = std::move(mission);
    const Mission& quest = *_mission;
    rewardIcon->SetSprite(quest.OverrideRewardIcon ? quest.NewOverridedRewardIcon
                                                   : AssetController::Instance()->GetRewardIcon(quest.RewardType));
    rewardText->SetText(std::to_string(quest.RewardAmount));
    questTitleText->SetText(quest.DisplayName);

    const MissionController& quests = *MissionController::Instance();
    // There is no fallback for a quest without a state, which is why only quests of the current
    // chapter may be set.
    const MissionState state = quests.GetQuestState(quest.MissionType).value();
    // Progress 4 towards a goal of 10 fills the bar to 0.4.
    progressBar->SetValue(state.progression / float(quest.ProgressGoal));
    progressText->SetText(fmt::format("{}/{}", state.progression, quest.ProgressGoal));
    const bool isPending = quests.IsClaimPending(quest.MissionType);
    // A pending claim is drawn as claimed, so a refill while the coins are in the air does not
    // hand the button back.
    ShowClaim(state.isClaimed || isPending, state.IsClaimable(quest) && !isPending);
}

void QuestElement::ShowClaim(bool claimed, bool claimable) {
    claimButtonText->SetText(claimed ? "CLAIMED" : "GET");
    claimButton->SetInteractable(claimable);
    // The highlight follows the button: a row stands out only while it can be claimed.
    outlineImage->color = claimable ? highlightedColor : defaultColor;
}

void QuestElement::OnGetButtonClicked() {
    const Ref<MissionController> quests = MissionController::Instance();
    // The popup calls this for the rows of the whole chapter, so a row that is unset, pending or
    // not claimable must do nothing.
    if (!_mission || quests->IsClaimPending(_mission->MissionType) || !quests->CanClaimMissionReward(*_mission)) return;
    // Drawn directly, without waiting for the controller's state to change.
    ShowClaim(true, false);
    MovingCoinsManager::Instance()->PlayMovingCoinsAnimation(rewardIcon->Object().Position());
    // Owned by the controller, because the popup may be closed before a coin arrives.
    MovingCoinsElement::FirstCoinReachedTarget.Once(quests.Get(),
                                                    [mission = _mission] { QuestClaimRequested.Raise(*mission); });
    // Tells of the click at once. The pending state that begins here is what the guard above
    // checks, so a second click starts no second flight of coins.
    QuestClaimClicked.Raise(*_mission);
}

}  // namespace game
