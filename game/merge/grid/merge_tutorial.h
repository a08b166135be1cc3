#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// The hints of the first visit to the grid, shown one after the other. It ends after the last, or when the run starts.
class MergeTutorial : public Component {
public:
    static void Describe(Type<MergeTutorial>& type);

    static bool MergeTutorialCompleted();
    static void SetMergeTutorialCompleted(bool value);

    // Each of these does nothing once the tutorial is completed.
    /// Also makes sure that the player can afford a piece.
    void Begin();
    /// Any step moves on by one hint, whichever is shown.
    void CompleteStep(std::string_view stepId);
    void OnLevelStarted();

private:
    void PlayNextTutorialHint();
    void ShowOnly(int index);
    void Finish();
    /// The hints lie over the HUD's buttons, and so would lie over a popup too.
    Routine HideWhileCovered();

    std::vector<Ref<SceneObject>> tutorialHints;
    Ref<CanvasGroup> hintGroup;

    RoutineHandle _coverWatch;
    int _completedTutorialStepCount = -1;  ///< The index of the hint last shown.
};

/// A hint's hand that keeps dragging between two local points.
class TutorialHandBehaviour : public Component {
public:
    static void Describe(Type<TutorialHandBehaviour>& type);

private:
    void OnCreate() override { AnimateDrag(); }
    void AnimateDrag();

    Vec3 startLocalPos{0};
    Vec3 endLocalPos{0};
};

}  // namespace game
