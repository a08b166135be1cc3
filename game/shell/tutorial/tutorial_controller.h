#pragma once

#include "engine/ui/controls/pointer.h"
#include "framework/services/singleton.h"
#include "game/shell/tutorial/tutorial_params.h"

namespace engine {
class Text;
}

namespace game {

/// An animated hand over the screen, shown until the player makes its gesture or the game stops it.
class TutorialBase : public Component, public IPointerHandler, public IDragHandler {
public:
    static void Describe(Type<TutorialBase>& type);

    virtual void Animate(const TutorialParams& tutorialParams);
    /// The tutorial hides and calls back at its next test, which it makes once a frame.
    virtual void OnFinish() { IsCompleted = true; }

    bool IsCompleted = false;

protected:
    virtual void ClearTweens() = 0;

private:
    void OnDestroy() override { ClearTweens(); }
    Routine HideWhenCompleted(Action onComplete);

    Ref<engine::Text> Text;
};

/// Plays one tutorial at a time.
class TutorialController : public Singleton<TutorialController> {
public:
    static void Describe(Type<TutorialController>& type);

    /// Ignored from then until `StopActiveTutorial`, also when the player has completed the tutorial.
    void Play(const TutorialParams& tutorialParams);
    void StopActiveTutorial();

private:
    std::map<TutorialType, Ref<TutorialBase>> tutorialDictionary;
    Ref<TutorialBase> _activeTutorial;
};

}  // namespace game
