/*
 * Takes a tutorial from its showing to its callback. `Play` looks up the entry for the type and
 * animates it, and `Animate` starts a routine that waits for `IsCompleted`. A gesture or
 * `StopActiveTutorial` sets that flag through `OnFinish`.
 */
#include "game/shell/tutorial/tutorial_controller.h"

#include "engine/ui/text/text.h"

namespace game {

void TutorialBase::Describe(Type<TutorialBase>& type) {
    type.Field("Text", &TutorialBase::Text, "Caption");
}

void TutorialBase::Animate(const TutorialParams& tutorialParams) {
    ClearTweens();
    // Must precede the routine, or the flag left by the last showing would end this one at once.
    IsCompleted = false;
    Object().SetActive(true);
    if (!tutorialParams.text.empty()) Text->SetText(tutorialParams.text);
    StartRoutine(HideWhenCompleted(tutorialParams.OnComplete));
}

// Takes the callback by value, since the params may be gone when the wait ends.
Routine TutorialBase::HideWhenCompleted(Action onComplete) {
    co_await Until([this] { return IsCompleted; });
    Object().SetActive(false);
    onComplete();
}

void TutorialController::Describe(Type<TutorialController>& type) {
    type.Field("tutorialDictionary", &TutorialController::tutorialDictionary);
}

void TutorialController::Play(const TutorialParams& tutorialParams) {
    const auto entry = tutorialDictionary.find(tutorialParams.type);
    // A request dropped here never runs its `OnComplete`.
    if (_activeTutorial || entry == tutorialDictionary.end() || !entry->second) return;
    _activeTutorial = entry->second;
    _activeTutorial->Animate(tutorialParams);
}

void TutorialController::StopActiveTutorial() {
    if (const Ref<TutorialBase> tutorial = std::exchange(_activeTutorial, {})) tutorial->OnFinish();
}

}  // namespace game
