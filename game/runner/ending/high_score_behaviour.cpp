/*
 * Keeps the furthest distance past the level's end point and stands a marker there. Init shows the
 * saved record if it is above zero and subscribes to the level's completion; Dispose hides the
 * marker and ends the subscription. On completion a better score is saved and the marker sinks,
 * jumps and rises at the new spot, or just rises if it was hidden. The record is read from Saved
 * each time rather than held in a member.
 */
#include "game/runner/ending/high_score_behaviour.h"

#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "framework/saved/saved.h"

namespace game {

namespace {

constexpr const char* HighScoreKey = "HighScore";
constexpr float MoveTime = 0.25f;

/// As 1,234.50m.
std::string FormatDistance(float score) {
    // The split needs a decimal point in the text, since substr throws when find returns npos.
    // 1234.5 becomes "1234.50", then "1,234" and ".50".
    const std::string plain = FormatDecimal(score, 2, 2);
    const std::size_t point = plain.find('.');
    return FormatGrouped(ParseInt(plain.substr(0, point)).value_or(0)) + plain.substr(point) + "m";
}

}  // namespace

void HighScoreBehaviour::Describe(Type<HighScoreBehaviour>& type) {
    type.Required("meshRoot", &HighScoreBehaviour::meshRoot)
        .Required("title", &HighScoreBehaviour::title)
        .Required("highScore", &HighScoreBehaviour::highScore);
}

float HighScoreBehaviour::HighScore() {
    return Saved::Read(HighScoreKey, 0.f);
}

void HighScoreBehaviour::SetHighScore(float value) {
    Saved::Write(HighScoreKey, value);
}

void HighScoreBehaviour::Init(Ref<SceneObject> levelEndPoint, Ref<SceneObject> targetTransform,
                              Ref<SceneObject> lastEndBlock) {
    _levelEndPoint = levelEndPoint;
    _targetTransform = targetTransform;
    _lastEndBlock = lastEndBlock;
    if (HighScore() > 0) {
        ShowHighScore(*levelEndPoint, HighScore());
    } else {
        Hide();
    }
    LevelBehaviour::Completed.Subscribe(this, &HighScoreBehaviour::OnLevelCompleted);
}

void HighScoreBehaviour::Dispose() {
    Hide();
    LevelBehaviour::Completed.Unsubscribe(this);
}

void HighScoreBehaviour::ShowHighScore(const SceneObject& parent, float score) {
    Stand("Current Record", parent.ToWorld({0, 0, score}), score, 0);
}

void HighScoreBehaviour::Hide() {
    _hidden = true;
    tween::Kill(meshRoot);
    Object().SetActive(false);
}

float HighScoreBehaviour::CalculateScore() const {
    // The inverse of the ToWorld({0, 0, score}) that places the marker, so the distance runs along
    // the end point's own z axis even if it is turned.
    return _levelEndPoint->ToLocal(_targetTransform->Position()).z;
}

float HighScoreBehaviour::CalculatePercent() const {
    const float start = _levelEndPoint->Position().z;
    // World z, not clamped: with the end point at 100 and the last block at 300, a runner at 150
    // gives 0.25. The two must differ in z.
    return (_targetTransform->Position().z - start) / (_lastEndBlock->Position().z - start);
}

void HighScoreBehaviour::OnLevelCompleted(bool /*success*/, LevelBehaviour::LevelCompletionTypes completionType) {
    if (completionType == LevelBehaviour::LevelCompletionTypes::ReachingEndReward) {
        // Reaching the end reward clears the record, so the next Init shows no marker.
        SetHighScore(0);
    } else {
        UpdateHighsScore(*_levelEndPoint, CalculateScore());
    }
}

void HighScoreBehaviour::UpdateHighsScore(const SceneObject& parent, float score) {
    // A tie leaves both the record and the marker as they are.
    if (HighScore() >= score) return;
    SetHighScore(score);
    tween::Kill(meshRoot);
    const Vec3 position = parent.ToWorld({0, 0, score});
    if (_hidden) return RiseAsNewRecord(position, score);
    // The marker changes place in OnComplete, once the mesh is down, so the jump itself is not
    // seen.
    tween::LocalMoveY(meshRoot, BelowSurfacePosition, MoveTime)
        .Ease(Ease::InBack)
        .OnComplete(this, [this, position, score] { RiseAsNewRecord(position, score); });
}

void HighScoreBehaviour::RiseAsNewRecord(Vec3 position, float score) {
    Stand("New Record", position, score, BelowSurfacePosition);
    tween::LocalMoveY(meshRoot, 0, MoveTime).Ease(Ease::OutBack);
}

void HighScoreBehaviour::Stand(const char* heading, Vec3 position, float score, float height) {
    _hidden = false;
    title->SetText(heading);
    highScore->SetText(FormatDistance(score));
    meshRoot->SetLocalPosition({ShowPositionX, height, 0});
    Object().SetPosition(position);
    Object().SetActive(true);
}

}  // namespace game
