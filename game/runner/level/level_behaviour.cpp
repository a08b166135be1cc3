/*
 * Takes a level from set-up through its first press to a single completion. Counting and
 * completing are separate steps: `Count` raises the completed-level count and makes the pay owed,
 * possibly well before `Complete`, which counts only if that has not happened yet. In between,
 * `countedInPlay` lets `LevelInPlay` go on giving the old count. `_completedAt` marks the end and
 * turns away later requests.
 */
#include "game/runner/level/level_behaviour.h"

#include "engine/input/input.h"
#include "framework/helpers/debug_log.h"
#include "framework/services/coroutine_controller.h"
#include "framework/services/vibrator.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/runner/level/confetti_behaviour.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/level_end/level_pay.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

/// The count from before the level in play was counted, from then until it completes.
PerWorld<std::optional<int>> countedInPlay;

}  // namespace

// With 5 levels completed this gives 5. After `Count` has raised the total to 6 it still gives 5,
// and 6 once `Complete` has reset the stored count.
int LevelBehaviour::LevelInPlay() {
    return countedInPlay->value_or(PlayerData::CompletedLevelCount());
}

void LevelBehaviour::Initialize(Action onInitialized) {
    _firstTouchAt.reset();
    _completedAt.reset();
    _countedLevel.reset();
    countedInPlay->reset();
    AnalController::LevelStarted();
    onInitialized();
}

void LevelBehaviour::GameStart() {
    Started.Raise();
}

void LevelBehaviour::CompleteLevel(bool isSuccess, LevelCompletionTypes type, Action callback) {
    Complete(isSuccess, type, std::move(callback), 0);
}

double LevelBehaviour::LevelDuration() const {
    // A press at 100 and a completion at 130.5 give 30.5. Without a press it is 0.
    return _firstTouchAt ? _completedAt.value_or(Time::RealNow()) - *_firstTouchAt : 0;
}

void LevelBehaviour::Complete(bool isSuccess, LevelCompletionTypes type, Action callback, float delayTime) {
    if (IsCompleted()) return;
    // Set before the log and the analytics below, so that both read a duration that no longer
    // grows.
    _completedAt = Time::RealNow();
    if (isSuccess) {
        Vibrator::Success();
    } else {
        Vibrator::Failure();
    }
    DebugLog::Log(fmt::format("Level completed! Duration in seconds: {}", LevelDuration()));
    ConfettiBehaviour::Instance()->LaunchConfettis();
    // Leaves `_countedLevel` filled whether or not the level was counted earlier, which the
    // dereference below relies on.
    Count();
    countedInPlay->reset();
    if (const Ref<UiController> hub = UiController::Instance()) hub->ToggleLevelIndicator(false);
    AnalController::LevelCompleted(*_countedLevel, isSuccess, float(LevelDuration()));

    const auto announce = [isSuccess, type, callback] {
        Completed.Raise(isSuccess, type);
        callback();
    };
    CoroutineController::DoAfterGivenTime(delayTime, {this, announce});
}

void LevelBehaviour::Count() {
    if (_countedLevel) return;
    _countedLevel = PlayerData::CompletedLevelCount();
    *countedInPlay = _countedLevel;
    if (!PlayerData::FirstLevelPlayed()) PlayerData::SetFirstLevelPlayed(true);
    PlayerData::SetCompletedLevelCount(SaturatingAdd(*_countedLevel, 1));
    LevelPay::OweForLevel();
    Counted.Raise();
}

void LevelBehaviour::OnFrame() {
    if (_firstTouchAt || IsCompleted() || !Input::PointerDown()) return;
    _firstTouchAt = Time::RealNow();
    DebugLog::Log("First touch received, timer started.");
}

}  // namespace game
