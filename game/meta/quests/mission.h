#pragma once

#include <string>
#include <vector>

#include "game/meta/quests/mission_type.h"
#include "game/meta/rewards/reward.h"

namespace engine {
class Sprite;
}

namespace game {

/// One kind of quest.
struct Mission {
    static void Describe(Type<Mission>& type);

    game::MissionType MissionType = game::MissionType::None;
    std::string DisplayName;
    int ProgressGoal = 1;
    bool OverrideRewardIcon = false;
    Asset<Sprite> NewOverridedRewardIcon;
    game::RewardType RewardType = game::RewardType::Money;
    int RewardAmount = 0;
};

/// The quests that one kind of play advances.
struct MissionContainer {
    static void Describe(Type<MissionContainer>& type);

    MissionCategory Category{};
    std::vector<Asset<Mission>> Missions;
};

/// How far the player is with one quest of the current chapter.
struct MissionState {
    void SavedFields(auto&& field) {
        field("progression", progression);
        field("isClaimed", isClaimed);
    }

    bool IsFinished(const Mission& mission) const { return progression >= float(mission.ProgressGoal); }
    bool IsClaimable(const Mission& mission) const { return IsFinished(mission) && !isClaimed; }

    float progression = 0;
    bool isClaimed = false;
};

/// One chapter.
struct GroupMission {
    static void Describe(Type<GroupMission>& type);

    /// True when none of its quests has a reward waiting. For the current chapter.
    bool AllQuestsClaimed() const;

    Reward reward;
    bool isClaimed = false;                  ///< Only ever authored: its reward cannot be claimed.
    std::vector<MissionType> groupMissions;  ///< In the order they are shown.
};

}  // namespace game
