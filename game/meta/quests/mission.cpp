/*
 * Names the authored fields of quests, their containers and chapters for the type system, and asks
 * the running `MissionController` whether a chapter still has a quest reward waiting.
 */
#include "game/meta/quests/mission.h"

#include "engine/ui/ui.h"
#include "game/meta/quests/mission_controller.h"

namespace game {

void Mission::Describe(Type<Mission>& type) {
    type.Required("MissionType", &Mission::MissionType)
        .Required("DisplayName", &Mission::DisplayName)
        .Required("ProgressGoal", &Mission::ProgressGoal)
        .Field("OverrideRewardIcon", &Mission::OverrideRewardIcon)
        .Field("NewOverridedRewardIcon", &Mission::NewOverridedRewardIcon)
        .Field("RewardType", &Mission::RewardType)
        .Field("RewardAmount", &Mission::RewardAmount);
}

void MissionContainer::Describe(Type<MissionContainer>& type) {
    type.Required("Category", &MissionContainer::Category).Field("Missions", &MissionContainer::Missions);
}

void GroupMission::Describe(Type<GroupMission>& type) {
    type.Required("reward", &GroupMission::reward)
        .Field("isClaimed", &GroupMission::isClaimed)
        .Required("groupMissions", &GroupMission::groupMissions);
}

// Unfinished quests do not count against it: with one quest claimed and another half done the
// result is true. A claim whose coins are under way does count, since `CanClaimMissionReward`
// takes no notice of pending claims.
bool GroupMission::AllQuestsClaimed() const {
    const MissionController& quests = *MissionController::Instance();
    return std::none_of(groupMissions.begin(), groupMissions.end(),
                        [&](MissionType kind) { return quests.CanClaimMissionReward(*quests.GetMission(kind)); });
}

}  // namespace game
