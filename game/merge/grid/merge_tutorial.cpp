/*
 * Leads a new player through the merge screen by showing one hint at a time from a list. Begin
 * shows a hint, and each CompleteStep reports the step and moves to the next one. The tutorial
 * ends when the list runs out or a level starts, and the saved flag then turns later calls into
 * no-ops. Meanwhile a routine hides the hints whenever the gun preview is not in plain sight.
 */
#include "game/merge/grid/merge_tutorial.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/saved/saved.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr const char* CompletedKey = "MergeTutorialCompleted";
// Matches no index, so ShowOnly hides every hint.
constexpr int NoHint = -1;

constexpr float HandPressScale = 0.8f;
constexpr float HandPressTime = 0.25f;
constexpr float HandMoveTime = 0.75f;

}  // namespace

void MergeTutorial::Describe(Type<MergeTutorial>& type) {
    type.Required("tutorialHints", &MergeTutorial::tutorialHints).Field("hintGroup", &MergeTutorial::hintGroup, ".");
}

bool MergeTutorial::MergeTutorialCompleted() {
    return Saved::Read(CompletedKey, false);
}

void MergeTutorial::SetMergeTutorialCompleted(bool value) {
    Saved::Write(CompletedKey, value);
}

void MergeTutorial::Begin() {
    if (MergeTutorialCompleted()) return;
    const EconomyController& economy = *EconomyController::Instance();
    // A player who can't afford a piece is given its full price, since buying one is among the
    // tutorial's steps.
    if (!economy.CanBuyMergeItem()) PlayerData::AddMoney(economy.CalculateMergeItemPrice());
    MergeAreaController::MergeTutorialStarted.Raise();
    if (!_coverWatch) _coverWatch = StartRoutine(HideWhileCovered());
    PlayNextTutorialHint();
}

// The id goes only to the report. The next hint follows from the count, whichever step was
// completed.
void MergeTutorial::CompleteStep(std::string_view stepId) {
    if (MergeTutorialCompleted()) return;
    AnalController::ReportMergeAreaTutorialStepComplete(stepId);
    PlayNextTutorialHint();
}

void MergeTutorial::OnLevelStarted() {
    if (MergeTutorialCompleted()) return;
    Finish();
    AnalController::ReportMergeAreaTutorialStepComplete("StartGame");
}

void MergeTutorial::PlayNextTutorialHint() {
    // With 4 hints, a count of 2 moves on to index 3, the last; at a count of 3 there is no next
    // hint and the tutorial finishes.
    if (_completedTutorialStepCount + 1 >= std::ssize(tutorialHints)) return Finish();
    ShowOnly(++_completedTutorialStepCount);
}

void MergeTutorial::ShowOnly(int index) {
    for (int hint = 0; hint < std::ssize(tutorialHints); ++hint) tutorialHints[hint]->SetActive(hint == index);
}

void MergeTutorial::Finish() {
    _coverWatch.Stop();
    ShowOnly(NoHint);
    SetMergeTutorialCompleted(true);
    MergeAreaController::MergeTutorialEnded.Raise();
}

Routine MergeTutorial::HideWhileCovered() {
    for (;;) {
        // Uses alpha and not SetActive, so the hint that ShowOnly chose stays chosen while it is
        // hidden.
        hintGroup->alpha = MergeAreaController::Instance()->Preview()->IsInPlainSight() ? 1 : 0;
        co_await NextFrame();
    }
}

void TutorialHandBehaviour::Describe(Type<TutorialHandBehaviour>& type) {
    type.Field("startLocalPos", &TutorialHandBehaviour::startLocalPos)
        .Field("endLocalPos", &TutorialHandBehaviour::endLocalPos);
}

void TutorialHandBehaviour::AnimateDrag() {
    Object().SetLocalPosition(startLocalPos);
    // Taken before the first tween, so the release returns to the hand's own scale: 1 shrinks to
    // 0.8 and comes back to 1.
    const Vec3 scale = Object().LocalScale();
    // Press, drag, release and return take 2 seconds in all. The last step ends where the first
    // began, so the loop repeats without a jump.
    tween::MakeSequence(this)
        .Append(tween::Scale(Object(), scale * HandPressScale, HandPressTime))
        .Append(tween::LocalMove(Object(), endLocalPos, HandMoveTime))
        .Append(tween::Scale(Object(), scale, HandPressTime))
        .Append(tween::LocalMove(Object(), startLocalPos, HandMoveTime))
        .Ease(Ease::OutSine)
        .Loops(Tween::Forever);
}

}  // namespace game
