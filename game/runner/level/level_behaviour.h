#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

/// What the game shell expects on the root of a level: it is set up, started, completed once, and disposed.
class LevelBehaviour : public Component {
public:
    ENGINE_MEMBER_ENUM(LevelCompletionTypes, Default, HittingBreakable, ReachingEndReward);

    static inline StaticEvent<> Started;
    /// With whether the level was won. It comes in a later frame than the completion, which is already counted.
    static inline StaticEvent<bool, LevelCompletionTypes> Completed;

    virtual int TutorialType() const { return 0; }
    virtual void Initialize(Action onInitialized);
    virtual void GameStart();
    virtual void Dispose() {}
    /// How gameplay ends the level. Every request after the first is ignored, and its `callback` never runs.
    virtual void CompleteLevel(bool isSuccess, LevelCompletionTypes type, Action callback = {});

    /// Real seconds from the first press to the completion, or to now.
    double LevelDuration() const;

protected:
    /// Counts the level, won or lost, and raises `Completed` after `delayTime` seconds.
    virtual void Complete(bool isSuccess, LevelCompletionTypes type, Action callback, float delayTime);
    bool IsCompleted() const { return _completedAt.has_value(); }

private:
    void OnFrame() override;

    std::optional<double> _firstTouchAt;
    std::optional<double> _completedAt;
};

}  // namespace game
