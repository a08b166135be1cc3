/*
 * Draws the quest popup from MissionController's data, when it is bound and again after each
 * completed, claimed or refreshed event, and keeps no progress of its own. A click on the
 * chapter's claim button marks the group claim as pending, claims the rows that are still waiting,
 * and then arranges for GroupMissionRewardRequested to be raised. That request goes out either
 * after the frame or when the last coin has landed, so the reward follows the animation and not
 * the click.
 */
#include "game/meta/quests/screens/daily_quest_popup_controller.h"

#include "framework/services/coroutine_controller.h"
#include "game/meta/quests/mission_controller.h"
#include "game/meta/quests/screens/quest_element.h"
#include "game/shell/coins/moving_coins_manager.h"
#include "game/shell/state/asset_controller.h"

namespace game {

namespace {

/// Has no owner, so that closing the popup does not cancel it.
void RequestChapterReward() {
    // Listeners run after the frame, and not in the middle of the click or coin event that led
    // here.
    CoroutineController::DoAfterFrame([] { DailyQuestPopupView::GroupMissionRewardRequested.Raise(); });
}

}  // namespace

void DailyQuestPopupView::Describe(Type<DailyQuestPopupView>& type) {
    using View = DailyQuestPopupView;
    type.Base<ShrinkingPopupView>()
        .Required("questElements", &View::questElements)
        .Required("chapterText", &View::chapterText)
        .Required("allQuestsProgressBar", &View::allQuestsProgressBar)
        .Required("allQuestsProgressText", &View::allQuestsProgressText)
        .Required("allQuestRewardImage", &View::allQuestRewardImage)
        .Required("allQuestRewardText", &View::allQuestRewardText)
        .Required("allQuestRewardClaimButton", &View::allQuestRewardClaimButton)
        .Required("allQuestRewardClaimButtonText", &View::allQuestRewardClaimButtonText)
        .Action("OnClaimButtonClicked", &View::OnClaimButtonClicked);
}

void DailyQuestPopupView::Open() {
    ShrinkingPopupView::Open();
    Toggled.Raise(true);
}

void DailyQuestPopupView::Close() {
    ShrinkingPopupView::Close();
    Toggled.Raise(false);
}

void DailyQuestPopupView::Bind() {
    ShrinkingPopupView::Bind();
    // Filled before subscribing, because the events only tell of later changes.
    Fill();
    MissionController::MissionCompleted.Subscribe(this, &DailyQuestPopupView::Fill);
    MissionController::MissionClaimed.Subscribe(this, &DailyQuestPopupView::Fill);
    MissionController::MissionsRefreshed.Subscribe(this, &DailyQuestPopupView::Fill);
}

void DailyQuestPopupView::Unbind() {
    ShrinkingPopupView::Unbind();
    // Each subscription made in Bind needs its counterpart here, or Fill would be called on a view
    // that is no longer bound.
    MissionController::MissionCompleted.Unsubscribe(this);
    MissionController::MissionClaimed.Unsubscribe(this);
    MissionController::MissionsRefreshed.Unsubscribe(this);
}

void DailyQuestPopupView::Fill() {
    const MissionController& quests = *MissionController::Instance();
    const MissionController::States& states = quests.GetCurrentGroupMissions();
    // Rows are matched to quests by position. A chapter with more quests than there are rows makes
    // at() throw.
    for (std::size_t i = 0; i < states.size(); ++i) questElements.at(i)->SetData(quests.GetMission(states[i].first));

    const int finished = quests.FinishedQuestCount();
    // Both counts are integers, so they are cast first: 2 of 5 gives 0.4, where integer division
    // would give 0 until the last quest.
    allQuestsProgressBar->SetValue(float(finished) / float(states.size()));
    allQuestsProgressText->SetText(fmt::format("{}/{}", finished, states.size()));
    FillChapter();
}

void DailyQuestPopupView::FillChapter() {
    const MissionController& quests = *MissionController::Instance();
    const Asset<GroupMission> chapter = quests.GetGroupMissionData();
    const int number = MissionController::CurrentGroupMissionIndex();
    // No chapter counts as claimed, and so does a claim that is still under way. The button
    // therefore stays disabled while the coins fly.
    const bool claimed = !chapter || chapter->isClaimed || quests.IsGroupClaimPending();
    allQuestRewardClaimButton->SetInteractable(!claimed && quests.CanClaimGroupReward());
    allQuestRewardClaimButtonText->SetText(claimed ? "CLAIMED" : "CLAIM");
    // The button is already set by now. Number, picture and amount need a chapter, and without one
    // they keep what they last showed.
    if (!chapter) return;

    const AssetController& assets = *AssetController::Instance();
    const Reward& reward = chapter->reward;
    chapterText->SetText(fmt::format("CHAPTER {}", number));
    // Abilities have an icon for each type, while other rewards share one for their kind.
    allQuestRewardImage->SetSprite(reward.rewardType == RewardType::Ability ? assets.GetAbilityIcon(reward.abilityType)
                                                                            : assets.GetRewardIcon(reward.rewardType));
    allQuestRewardText->SetText(reward.AmountText());
}

void DailyQuestPopupView::OnClaimButtonClicked() {
    MissionController& quests = *MissionController::Instance();
    if (quests.IsGroupClaimPending()) return;
    // Marked before FillChapter, which reads the pending state to show CLAIMED at once.
    quests.BeginGroupClaim();
    FillChapter();
    // Rows that cannot be claimed ignore the call, so there is no need to pick out the waiting
    // ones here.
    for (std::size_t i = 0; i < quests.GetCurrentGroupMissions().size(); ++i) questElements[i]->OnGetButtonClicked();

    const Asset<GroupMission> chapter = quests.GetGroupMissionData();
    if (!chapter || chapter->isClaimed) return;
    // Money sends off coins of its own, so there is a last coin to wait for. For another kind of
    // reward with every quest already claimed, the request goes out without waiting for coins.
    if (chapter->reward.rewardType == RewardType::Money) {
        MovingCoinsManager::Instance()->PlayMovingCoinsAnimation(allQuestRewardImage->Object().Position());
    } else if (chapter->AllQuestsClaimed()) {
        return RequestChapterReward();
    }
    // The rows send their own requests at the first coin, and the chapter's request waits for the
    // last one. Once keeps it to a single request for each claim.
    MovingCoinsElement::LastCoinReachedTarget.Once(&RequestChapterReward);
}

}  // namespace game
