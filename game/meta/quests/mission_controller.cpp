/*
 * Keeps the progress of the current chapter's quests, pays their rewards and moves on to the next
 * chapter. Reports from the tracker reach `OnMissionProgressed`, which advances the matching
 * states and saves them. A quest claim takes two steps: the click makes it pending, and a later
 * request pays it through `Claim`. Claiming the chapter first pays the quests still unclaimed,
 * then `ActivateNextGroupMissions` replaces the states. The chapter number is read from the saved
 * data on each use, while the quest states live in memory until `SaveState` writes them.
 */
#include "game/meta/quests/mission_controller.h"

#include "framework/saved/saved.h"
#include "game/meta/collections/catalogue.h"
#include "game/meta/pets/pet_controller.h"
#include "game/meta/quests/mission_tracker.h"
#include "game/meta/quests/screens/daily_quest_popup_controller.h"
#include "game/meta/quests/screens/mission_notification_element.h"
#include "game/meta/quests/screens/quest_element.h"
#include "game/meta/rewards/reward_controller.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr const char* StatesKey = "GroupMissionsPersistent";
constexpr const char* ChapterKey = "CurrentGroupMissionIndex";
constexpr const char* RewardClaimedKey = "IsCurrentGroupRewardClaimed";
constexpr const char* TutorialKey = "QuestTutorialCompleted";

constexpr float BeyondAnyGoal = 999999;

/// Null for a kind that is not among `states`.
auto* FindState(auto& states, MissionType kind) {
    const auto found = std::find_if(states.begin(), states.end(), [kind](auto& entry) { return entry.first == kind; });
    return found == states.end() ? nullptr : &found->second;
}

// Equal sizes and a state for each kind mean the same set, because `CheckChapters` rules out a
// kind that is there twice. Order is not compared. States for two quests do not belong to a
// chapter that now has three.
bool BelongTo(const MissionController::States& states, const GroupMission& chapter) {
    const std::vector<MissionType>& kinds = chapter.groupMissions;
    const auto hasState = [&](MissionType kind) { return FindState(states, kind) != nullptr; };
    return states.size() == kinds.size() && std::all_of(kinds.begin(), kinds.end(), hasState);
}

}  // namespace

void MissionController::Describe(Type<MissionController>& type) {
    type.Required("missions", &MissionController::missions)
        .Required("GroupMissions", &MissionController::GroupMissions)
        .Required("tracker", &MissionController::tracker)
        .Required("notification", &MissionController::notification)
        .Required("tutorialHints", &MissionController::tutorialHints)
        .Check(&MissionController::CheckChapters);
}

void MissionController::CheckChapters() const {
    if (tutorialHints.empty() || GroupMissions.empty()) throw std::runtime_error("there must be a hint and a chapter");
    int expected = 1;
    for (const auto& [number, chapter] : GroupMissions) {
        // The map runs in ascending order, so chapters 1, 2 and 4 fail at 4, where 3 is expected.
        // `ActivateNextGroupMissions` depends on this: it adds 1 and takes a number without a
        // chapter for the end.
        if (number != expected++) throw std::runtime_error("chapters are numbered from 1, without gaps");
        const std::vector<MissionType>& kinds = chapter->groupMissions;
        if (kinds.empty()) throw std::runtime_error(fmt::format("chapter {} has no quest", number));
        for (const MissionType kind : kinds) {
            // Because each kind in a chapter is known to have a mission, other methods use the
            // result of `GetMission` for such kinds without testing it.
            if (GetMission(kind) && std::count(kinds.begin(), kinds.end(), kind) == 1) continue;
            throw std::runtime_error(fmt::format("chapter {}: {} is unknown or there twice", number, EnumName(kind)));
        }
    }
}

int MissionController::CurrentGroupMissionIndex() {
    // A stored number below 1 is read as the first chapter.
    return std::max(Saved::ReadCount(ChapterKey, 1), 1);
}

bool MissionController::IsCurrentGroupRewardClaimed() {
    return Saved::Read(RewardClaimedKey, false);
}

bool MissionController::QuestTutorialCompleted() {
    return Saved::Read(TutorialKey, false);
}

bool MissionController::AreQuestsShown() {
    return PlayerData::CompletedLevelCount() >= GameConfig::MissionButtonActivationLevel();
}

void MissionController::Initialize() {
    tracker->MissionProgressed.Subscribe(this, &MissionController::OnMissionProgressed);
    QuestElement::QuestClaimRequested.Subscribe(this, &MissionController::OnClaimRequested);
    QuestElement::QuestClaimClicked.Subscribe(this, &MissionController::OnQuestClaimClicked);
    DailyQuestPopupView::GroupMissionRewardRequested.Subscribe(this, &MissionController::OnGroupMissionRewardRequested);
    DailyQuestPopupView::Toggled.Subscribe(this, &MissionController::OnDailyQuestPopupOpened);
    SceneController::LevelInitialized.Subscribe(this, &MissionController::OnLevelStarted);
    // The states must be in place, and `MissionProgressed` subscribed, before the tracker starts,
    // since whatever it reports is applied to them.
    InitializeGroupMissions();
    tracker->Initialize();
}

void MissionController::Dispose() {
    if (tracker) {
        tracker->UnregisterEvents();
        tracker->MissionProgressed.Unsubscribe(this);
    }
    QuestElement::QuestClaimRequested.Unsubscribe(this);
    QuestElement::QuestClaimClicked.Unsubscribe(this);
    DailyQuestPopupView::GroupMissionRewardRequested.Unsubscribe(this);
    DailyQuestPopupView::Toggled.Unsubscribe(this);
    SceneController::LevelInitialized.Unsubscribe(this);
}

// Saved states are kept if they fit the chapter. If they do not, a current chapter starts afresh,
// and past the end the last chapter is rebuilt as finished and claimed.
void MissionController::InitializeGroupMissions() {
    const Asset<GroupMission> current = GetGroupMissionData();
    const GroupMission& shown = current ? *current : *GroupMissions.rbegin()->second;
    CurrentGroupMissions = Saved::Read<States>(StatesKey);
    if (BelongTo(CurrentGroupMissions, shown)) return;
    if (current) return BeginChapter(shown);

    // The last chapter has been paid for, and must not be played again.
    CurrentGroupMissions.clear();
    for (const MissionType kind : shown.groupMissions) {
        CurrentGroupMissions.push_back({kind, {float(GetMission(kind)->ProgressGoal), true}});
    }
}

void MissionController::BeginChapter(const GroupMission& chapter) {
    // The flag is still set from the chapter before, and `OnGroupMissionRewardRequested` refuses
    // to pay while it is.
    Saved::Write(RewardClaimedKey, false);
    _pendingClaims.clear();
    CurrentGroupMissions.clear();
    for (const MissionType kind : chapter.groupMissions) CurrentGroupMissions.push_back({kind, {}});
}

Asset<GroupMission> MissionController::GetGroupMissionData() const {
    const auto found = GroupMissions.find(CurrentGroupMissionIndex());
    return found == GroupMissions.end() ? nullptr : found->second;
}

Asset<Mission> MissionController::GetMission(MissionType kind) const {
    for (const auto& [category, container] : missions) {
        if (const auto mission = FindItem(container->Missions, &Mission::MissionType, kind)) return mission;
    }
    Log::Error("There is not a mission with a mission type of : {}", EnumName(kind));
    return {};
}

std::optional<MissionState> MissionController::GetQuestState(MissionType kind) const {
    if (const MissionState* state = FindState(CurrentGroupMissions, kind)) return *state;
    Log::Error("Cannot find daily quest type of : {}", EnumName(kind));
    return std::nullopt;
}

// Claimed quests are counted too, since claiming leaves the progression at its goal.
int MissionController::FinishedQuestCount() const {
    const auto isFinished = [this](const auto& entry) { return entry.second.IsFinished(*GetMission(entry.first)); };
    return int(std::count_if(CurrentGroupMissions.begin(), CurrentGroupMissions.end(), isFinished));
}

bool MissionController::CanClaimMissionReward(const Mission& mission) const {
    const MissionState* state = FindState(CurrentGroupMissions, mission.MissionType);
    if (!state) Log::Error("Mission type {0} not found in CurrentGroupMissions", EnumName(mission.MissionType));
    return state && state->IsClaimable(mission);
}

bool MissionController::IsClaimPending(MissionType kind) const {
    return std::count(_pendingClaims.begin(), _pendingClaims.end(), kind) > 0;
}

bool MissionController::CanClaimGroupReward() const {
    // Quest rewards need not be taken first: it is enough that the quests are finished. Past the
    // last chapter the states are still finished, so the test for a chapter is what prevents
    // another claim.
    return GetGroupMissionData() && FinishedQuestCount() == int(CurrentGroupMissions.size());
}

bool MissionController::CanClaimAnyReward() const {
    const auto isClaimable = [this](const auto& entry) {
        return entry.second.IsClaimable(*GetMission(entry.first)) && !IsClaimPending(entry.first);
    };
    return (CanClaimGroupReward() && !IsGroupClaimPending()) ||
           std::any_of(CurrentGroupMissions.begin(), CurrentGroupMissions.end(), isClaimable);
}

void MissionController::OnMissionProgressed(MissionCategory category, MissionType kind, float amount) {
    // This category has a separate kind for each part level, so a report must advance that one
    // kind. For the others the kind is ignored and the whole category advances.
    if (category == MissionCategory::UpgradeGunPartToALevel) return HandleSingleMission(kind, amount);
    if (const auto container = missions.find(category); container != missions.end()) {
        for (const Asset<Mission>& mission : container->second->Missions) Advance(mission->MissionType, amount);
    }
    SaveState();
}

void MissionController::HandleSingleMission(MissionType kind, float amount) {
    Advance(kind, amount);
    SaveState();
}

void MissionController::Advance(MissionType kind, float amount) {
    MissionState* state = FindState(CurrentGroupMissions, kind);
    // A quest outside the current chapter has no state, and its progress is dropped.
    if (!state) return;
    const Asset<Mission> mission = GetMission(kind);
    // Leaving here once the goal is reached keeps the completion below from being announced twice.
    if (state->IsFinished(*mission)) return;
    // With a goal of 10, a progression of 8 and an amount of 5 this stores 10, not 13.
    state->progression = std::clamp(state->progression + amount, 0.f, float(mission->ProgressGoal));
    // The login quest is finished silently, without event, notification or report.
    if (!state->IsFinished(*mission) || kind == MissionType::Login) return;

    Log::Info("Mission complete: {}", EnumName(kind));
    MissionCompleted.Raise(*mission);
    notification->Play(kind);
    AnalController::ReportQuestComplete(CurrentGroupMissionIndex(), EnumName(kind));
}

void MissionController::SettleUnreachableQuests() {
    // A player who owns every pet could never get one more.
    if (PetController::Instance()->GetNextLockedPet()) return;
    // The clamp in `Advance` cuts the amount down to the goal, so a quest for 3 pets goes straight
    // to 3. Repeating this at each level start changes nothing, as finished quests are skipped.
    OnMissionProgressed(MissionCategory::GetPet, MissionType::Default, BeyondAnyGoal);
}

void MissionController::OnClaimRequested(const Mission& mission) {
    // Erasing is both the test and the removal, so a repeated request finds nothing and pays
    // nothing.
    if (std::erase(_pendingClaims, mission.MissionType) > 0) Claim(mission);
}

// Whether the quest is finished is for the caller to know; here a missing state or an earlier
// claim is what stops the payment.
void MissionController::Claim(const Mission& mission) {
    MissionState* state = FindState(CurrentGroupMissions, mission.MissionType);
    if (!state) return Log::Error("Cannot find quest type of : {}", EnumName(mission.MissionType));
    if (state->isClaimed) return Log::Error("Quest already claimed");

    state->isClaimed = true;
    RewardController::GiveReward(mission.RewardType, mission.RewardAmount);
    SaveState();
    AnalController::ReportQuestRewardClaimed(CurrentGroupMissionIndex(), EnumName(mission.MissionType));
    // Raised last, so listeners find the reward given and the claim saved.
    MissionClaimed.Raise(mission);
}

void MissionController::OnGroupMissionRewardRequested() {
    if (IsCurrentGroupRewardClaimed()) return;
    const Asset<GroupMission> chapter = GetGroupMissionData();
    // A second request for one chapter arrives when the next has begun.
    if (chapter && !CanClaimGroupReward()) return;
    // Blocks further requests until `BeginChapter` clears it for the next chapter.
    Saved::Write(RewardClaimedKey, true);
    if (!chapter) return Log::Error("Cannot find group mission data");

    // Quests whose coins are still in the air go with the chapter.
    _pendingClaims.clear();
    // Must come before the next chapter starts: that replaces these states, and the reports in
    // `Claim` use the current chapter number.
    for (const MissionType kind : chapter->groupMissions) {
        if (const Asset<Mission> mission = GetMission(kind); CanClaimMissionReward(*mission)) Claim(*mission);
    }
    RewardController::GiveReward(chapter->reward);
    ActivateNextGroupMissions();
}

void MissionController::ActivateNextGroupMissions() {
    // Written first, because `GetGroupMissionData` looks up the stored number. After the last of 3
    // chapters it becomes 4, nothing is found, and the finished states stay as they are.
    Saved::Write(ChapterKey, CurrentGroupMissionIndex() + 1);
    const Asset<GroupMission> chapter = GetGroupMissionData();
    if (!chapter) return Log::Info("All group missions completed");
    BeginChapter(*chapter);
    SaveState();
    MissionsRefreshed.Raise();
    SettleUnreachableQuests();
}

void MissionController::OnQuestClaimClicked(const Mission& mission) {
    if (!QuestTutorialCompleted()) PlayNextTutorialHint();
    // A kind is listed once however often it is clicked. Payment waits for `QuestClaimRequested`.
    if (!IsClaimPending(mission.MissionType)) _pendingClaims.push_back(mission.MissionType);
}

void MissionController::OnLevelStarted() {
    // For a chapter that was started afresh at loading.
    SettleUnreachableQuests();
    if (!AreQuestsShown() || QuestTutorialCompleted() || !CanClaimAnyReward()) return;
    QuestTutorialStarted.Raise();
    PlayNextTutorialHint();
}

void MissionController::OnDailyQuestPopupOpened(bool opened) {
    if (opened && !QuestTutorialCompleted() && CanClaimAnyReward()) PlayNextTutorialHint();
}

// With three hints, the first three calls show hints 0, 1 and 2, hiding the one before; the fourth
// hides hint 2 and saves the tutorial as completed. The step itself is not saved, so an unfinished
// tutorial begins again with the first hint after a restart.
void MissionController::PlayNextTutorialHint() {
    if (_tutorialStep >= 0) tutorialHints[_tutorialStep]->SetActive(false);
    if (_tutorialStep + 1 < int(tutorialHints.size())) {
        tutorialHints[++_tutorialStep]->SetActive(true);
    } else {
        Saved::Write(TutorialKey, true);
    }
}

void MissionController::SaveState() const {
    Saved::Write(StatesKey, CurrentGroupMissions);
}

void MissionController::ResetProgress() {
    // The chapter number and its quests stay; progress and claimed marks go, so the rewards can be
    // earned again.
    for (auto& [kind, state] : CurrentGroupMissions) state = {};
    SaveState();
}

void MissionController::FinishCurrentGroup() {
    // The claimed mark falls back to false as well, so quests already paid become claimable again.
    for (auto& [kind, state] : CurrentGroupMissions) state = {.progression = BeyondAnyGoal};
}

void MissionController::ClearMissionPrefs() {
    // Empty states fit no chapter, as each has at least one quest. If they are still empty at the
    // next start, `InitializeGroupMissions` begins chapter 1 and clears the reward flag with it.
    Saved::Write(StatesKey, States{});
    Saved::Write(ChapterKey, 1);
}

}  // namespace game
