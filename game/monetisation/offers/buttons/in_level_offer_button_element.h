#pragma once

#include "game/runner/level/level_behaviour.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class RewardedButtonElement;

/// A rewarded button that slides in from the side during a run, for as long as its offer applies. One opened before
/// the runner sets off waits until then, so that none stands over the end prize while the camera shows it. Its object
/// must start active.
class InLevelOfferButtonElement : public Component {
public:
    static void Describe(Type<InLevelOfferButtonElement>& type);

    /// Closes instead on the very first level, and when the offer does not apply.
    virtual void Open();
    /// It cannot be pressed while it slides out.
    virtual void Close();

protected:
    void OnCreate() override;
    virtual bool Applies() const = 0;
    virtual void OnLevelStarted() {}
    virtual void OnLevelCompleted(bool /*isSuccess*/, LevelBehaviour::LevelCompletionTypes /*completionType*/) {}
    virtual void OnRewardedResolved(bool /*isSuccess*/) {}

private:
    void SlideIn();
    void SlideOut();

    Ref<RewardedButtonElement> rewardButton;
    Ref<RectTransform> rect;
    Ref<CanvasGroup> group;
    Vec2 _shownPosition{0};
    bool _isOpen = false;
    bool _isUnderWay = false;
};

}  // namespace game
