/*
 * Takes one level at a time from choice to disposal. `Initialize` picks an entry by the number of
 * completed levels and loads it in a routine; once the level has called back and the frame has
 * ended, the caller's callback runs and `LevelInitialized` is raised. `StartGame` then listens to
 * the level: being counted records a tutorial as played, and completion leads to the end panel,
 * which raises `GameEnded` when it finishes. `Dispose` must come before the next `Initialize`, as
 * both work on the same current entry and save subscription.
 */
#include "game/shell/flow/scene_controller.h"

#include "engine/render/sky.h"
#include "framework/saved/saved.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/level_end/game_over_panel_controller.h"
#include "game/shell/level_end/level_pay.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/save_event.h"
#include "game/shell/state/saved_lists.h"

namespace game {

namespace {

constexpr int LevelsPerSky = 10;
constexpr float EndPanelDelay = 1;

}  // namespace

void SceneController::LevelEntry::Describe(Type<LevelEntry>& type) {
    type.Required("id", &LevelEntry::id)
        .Field("isTutorial", &LevelEntry::isTutorial)
        .Required("assetRef", &LevelEntry::assetRef);
}

void SceneController::Describe(Type<SceneController>& type) {
    type.Required("levelList", &SceneController::_levelList)
        .Field("randomizeAfterAllLevelsCompleted", &SceneController::randomizeAfterAllLevelsCompleted)
        .Required("skyBoxes", &SceneController::skyBoxes)
        .Check(&SceneController::CheckLists);
}

void SceneController::CheckLists() const {
    // Choosing a level and choosing a sky both take a remainder by the list's size, which would
    // divide by zero for an empty list.
    if (_levelList.empty() || skyBoxes.empty()) throw std::runtime_error("there must be a level and a sky");
}

Ref<SceneObject> SceneController::LevelRoot() {
    const Ref<SceneController> controller = Instance();
    return controller && controller->_currentLevel ? &controller->_currentLevel->Object() : nullptr;
}

void SceneController::Initialize(Action callback) {
    // Read from the save once; later loads keep the set in memory, where `OnLevelCounted` adds to
    // it.
    if (!_completedTutorialLevelIds) {
        const std::vector<std::string> ids = Saved::Read<StringList>(CompletedTutorialIdsListKey).content;
        _completedTutorialLevelIds.emplace(ids.begin(), ids.end());
    }
    const int completed = PlayerData::CompletedLevelCount();
    _currentLevelEntry = GetLevelRefToLoad(completed);
    _onInitialized = std::move(callback);
    StartRoutine(Load(_currentLevelEntry->assetRef));
    // The sky changes every ten levels and the list repeats: with three skies, 25 completed levels
    // give 25 / 10 % 3 = 2, and 30 give 0 again.
    Sky::Set(skyBoxes[completed / LevelsPerSky % skyBoxes.size()]);
    SaveEvent::StartListening({this, &SceneController::OnSave});
}

SceneController::LevelEntry SceneController::GetLevelRefToLoad(int completedLevelCount) const {
    const int count = int(_levelList.size());
    const int position = completedLevelCount % count;
    std::vector<LevelEntry> candidates = _levelList;
    int skipped = 0;
    // Goes backwards so that an erasure moves only entries already visited, and `i` means the same
    // entry in both lists. Before the played tutorials are read, nothing is left out.
    for (int i = position; i >= 0 && _completedTutorialLevelIds; --i) {
        if (!_levelList[i].isTutorial || !_completedTutorialLevelIds->contains(_levelList[i].id)) continue;
        candidates.erase(candidates.begin() + i);
        ++skipped;
    }
    // Random choice starts when the first lap is over: with 12 levels, at 12 completed.
    if (randomizeAfterAllLevelsCompleted && completedLevelCount >= count) return Random::Pick(candidates);
    // Erased entries move the later ones down: at position 3, with one tutorial erased before it,
    // the entry now has index 2.
    return candidates.at(position < skipped ? position : position - skipped);
}

Routine SceneController::Load(Template<LevelBehaviour> level) {
    // The level before this one leaves at the end of the frame.
    co_await NextFrame();
    _currentLevel = level.Instantiate();
    _currentLevel->Initialize({this, [this] { StartRoutine(AnnounceLevel()); }});
}

Routine SceneController::AnnounceLevel() {
    // A level goes on setting itself up after it has called back.
    co_await EndOfFrame();
    _onInitialized();
    LevelInitialized.Raise();
}

void SceneController::StartGame() {
    // Both subscriptions come before `GameStart`, so that nothing the level raises while starting
    // is missed.
    LevelBehaviour::Counted.Once(this, &SceneController::OnLevelCounted);
    LevelBehaviour::Completed.Once(this, [this](bool isSuccess, auto) { OnLevelCompleted(isSuccess); });
    _currentLevel->GameStart();
    GameStarted.Raise();
}

void SceneController::OnLevelCounted() {
    if (!_currentLevelEntry->isTutorial) return;
    _completedTutorialLevelIds->insert(_currentLevelEntry->id);
    OnSave();  // A game that is killed never pauses.
}

void SceneController::OnLevelCompleted(bool isSuccess) {
    StartRoutine(PresentEnd(isSuccess));
    LevelCompleted.Raise();
}

Routine SceneController::PresentEnd(bool success) {
    co_await Seconds(EndPanelDelay);
    const GameOverPanelModel model{.IsSuccess = true,
                                   .EarnedMoney = LevelPay::Owed(),
                                   .OnGameOverFinished = {this, [success] { GameEnded.Raise(success); }},
                                   .IsUnlockedTheEndReward = success};
    UiController::OpenGameOverPanel({this, [model](GameOverPanelController& panel) { panel.Model() = model; }});
}

void SceneController::OnSave() const {
    Saved::Write(CompletedTutorialIdsListKey,
                 StringList{{_completedTutorialLevelIds->begin(), _completedTutorialLevelIds->end()}});
}

void SceneController::Dispose() {
    SaveEvent::StopListening(this);
    // The level disposes itself while its object still exists; the object is destroyed last.
    _currentLevel->Dispose();
    _currentLevelEntry.reset();
    _currentLevel->Object().Destroy();
}

}  // namespace game
