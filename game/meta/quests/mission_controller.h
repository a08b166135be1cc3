#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "framework/services/singleton.h"
#include "game/meta/quests/mission.h"

namespace game {

class MissionNotificationElement;
class MissionTracker;

/// The chapter of quests that the player works on: its progress, what can be claimed, and the tutorial that points at
/// it. Past the last chapter, that chapter's finished quests stay.
class MissionController : public Singleton<MissionController> {
public:
    /// In the order of the chapter.
    using States = std::vector<std::pair<MissionType, MissionState>>;

    static inline StaticEvent<const Mission&> MissionCompleted;
    static inline StaticEvent<const Mission&> MissionClaimed;
    /// The next chapter has begun.
    static inline StaticEvent<> MissionsRefreshed;
    static inline StaticEvent<> QuestTutorialStarted;

    static void Describe(Type<MissionController>& type);

    /// From 1, and one more than there are chapters when all are done.
    static int CurrentGroupMissionIndex();
    static bool IsCurrentGroupRewardClaimed();
    static bool QuestTutorialCompleted();
    /// Whether the player has come far enough to be shown quests. They advance before that too.
    static bool AreQuestsShown();

    const States& GetCurrentGroupMissions() const { return CurrentGroupMissions; }
    /// Empty past the last chapter.
    Asset<GroupMission> GetGroupMissionData() const;
    /// These two log an error when they find nothing.
    Asset<Mission> GetMission(MissionType kind) const;
    std::optional<MissionState> GetQuestState(MissionType kind) const;
    int FinishedQuestCount() const;
    /// Finished, and not yet paid. A claim whose coins are under way is still claimable, and also pending.
    bool CanClaimMissionReward(const Mission& mission) const;
    bool CanClaimGroupReward() const;
    /// The player has claimed it, and its coins are under way: every popup shows it as claimed.
    bool IsClaimPending(MissionType kind) const;
    bool IsGroupClaimPending() const { return _pendingChapter == CurrentGroupMissionIndex(); }
    /// The chapter claim was pressed; its reward follows the coins.
    void BeginGroupClaim() { _pendingChapter = CurrentGroupMissionIndex(); }
    /// Leaves out what is pending.
    bool CanClaimAnyReward() const;
    bool IsTutorialHintShown(int index) const { return tutorialHints.at(index)->IsActive(); }

    void OnMissionProgressed(MissionCategory category, MissionType kind, float amount);
    void HandleSingleMission(MissionType kind, float amount);
    /// Pays a pending claim. One that its chapter has paid in the meantime is ignored.
    void OnClaimRequested(const Mission& mission);
    void OnGroupMissionRewardRequested();
    void ActivateNextGroupMissions();
    void PlayNextTutorialHint();

    // Maintenance.

    void SaveState() const;
    void ResetProgress();
    /// Does not save.
    void FinishCurrentGroup();
    /// Takes effect at the next start.
    static void ClearMissionPrefs();

private:
    void CheckChapters() const;
    void OnEnable() override { Initialize(); }
    void OnDisable() override { Dispose(); }
    void Initialize();
    void Dispose();

    void InitializeGroupMissions();
    void BeginChapter(const GroupMission& chapter);
    void Advance(MissionType kind, float amount);
    void SettleUnreachableQuests();
    /// Pays a quest, saves it and reports it, all in one frame.
    void Claim(const Mission& mission);

    void OnQuestClaimClicked(const Mission& mission);
    void OnLevelStarted();
    void OnDailyQuestPopupOpened(bool opened);

    std::map<MissionCategory, Asset<MissionContainer>> missions;
    std::map<int, Asset<GroupMission>> GroupMissions;  ///< By number, from 1.
    Ref<MissionTracker> tracker;
    Ref<MissionNotificationElement> notification;
    std::vector<Ref<SceneObject>> tutorialHints;

    States CurrentGroupMissions;
    std::vector<MissionType>
        _pendingClaims;       ///< Of the current chapter. Not saved: a claim cut short is offered again.
    int _pendingChapter = 0;  ///< The number of the chapter whose claim was pressed.
    int _tutorialStep = -1;
};

}  // namespace game
