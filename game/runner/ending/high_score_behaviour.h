#pragma once

#include "framework/services/singleton.h"
#include "game/runner/level/level_behaviour.h"

namespace engine {
class Text;
}

namespace game {

/// The marker that stands among the end blocks at the furthest point that any run has reached. Scores are world units
/// past the level's end point.
class HighScoreBehaviour : public Singleton<HighScoreBehaviour> {
public:
    static constexpr float ShowPositionX = -8.71f;
    static constexpr float BelowSurfacePosition = -7;

    static void Describe(Type<HighScoreBehaviour>& type);

    /// Saved; 0 is no record.
    static float HighScore();
    static void SetHighScore(float value);

    /// Shows the record, if there is one, and waits for the level's end.
    void Init(Ref<SceneObject> levelEndPoint, Ref<SceneObject> targetTransform, Ref<SceneObject> lastEndBlock);
    void Dispose();
    void ShowHighScore(const SceneObject& parent, float score);
    void Hide();

    /// The runner's score at this moment; negative before the end point.
    float CalculateScore() const;
    /// Where the runner is between the end point (0) and the last end block (1).
    float CalculatePercent() const;
    /// Saves `score` and moves the marker there, if it beats the record.
    void UpdateHighsScore(const SceneObject& parent, float score);

private:
    void OnLevelCompleted(bool success, LevelBehaviour::LevelCompletionTypes completionType);
    void Stand(const char* heading, Vec3 position, float score, float height);
    void RiseAsNewRecord(Vec3 position, float score);

    Ref<SceneObject> meshRoot;
    Ref<Text> title;
    Ref<Text> highScore;

    bool _hidden = true;
    Ref<SceneObject> _levelEndPoint;
    Ref<SceneObject> _targetTransform;
    Ref<SceneObject> _lastEndBlock;
};

}  // namespace game
