#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

/// What the game shell expects on the root of a level: it is set up, started, completed once, and disposed.
class LevelBehaviour : public Component {
public:
    ENGINE_MEMBER_ENUM(LevelCompletionTypes, Default, HittingBreakable, ReachingEndReward);

    static inline StaticEvent<> Started;
    /// In the frame in which the level is counted, with the count already raised.
    static inline StaticEvent<> Counted;
    /// With whether the level was won. It comes in a later frame than the completion, which is already counted.
    static inline StaticEvent<bool, LevelCompletionTypes> Completed;

    virtual int TutorialType() const { return 0; }
    virtual void Initialize(Action onInitialized);
    virtual void GameStart();
    virtual void Dispose() {}
    /// How gameplay ends the level. Every request after the first is ignored, and its `callback` never runs.
    virtual void CompleteLevel(bool isSuccess, LevelCompletionTypes type, Action callback = {});

    /// The completed-level count that the level in play is played at: the run goes on at its own level after it has
    /// been counted, on its prize popups and after a fever blast, until it completes. Else the completed-level count.
    static int LevelInPlay();

    /// Real seconds from the first press to the completion, or to now.
    double LevelDuration() const;

protected:
    /// Counts the level, won or lost, unless it is counted already, and raises `Completed` after `delayTime` seconds.
    virtual void Complete(bool isSuccess, LevelCompletionTypes type, Action callback, float delayTime);
    bool IsCompleted() const { return _completedAt.has_value(); }
    /// Counts the level and makes its pay owed, once. A level whose run is over but which shows something before it
    /// completes (its prize, an offer to go on) counts itself first, so that leaving the game then keeps the level.
    void Count();

private:
    void OnFrame() override;

    std::optional<double> _firstTouchAt;
    std::optional<double> _completedAt;
    std::optional<int> _countedLevel;  ///< The completed-level count before this level was counted.
};

}  // namespace game
