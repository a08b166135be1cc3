#pragma once

#include "game/shell/tutorial/tutorial_controller.h"

namespace game {

/// A hand that points at a pulsing spot.
class HintElement : public Component {
public:
    static void Describe(Type<HintElement>& type);

    void Init(bool animateHand = true, bool animatePoint = true, float speedMultiplier = 1);
    void Dispose();

private:
    Ref<SceneObject> handImage;
    Ref<SceneObject> pointImage;
    Vec3 _initialScale{1};
};

/// Points at spots until it is stopped. Without `HintTutorialParams` it ends at once.
class HintTutorial : public TutorialBase {
public:
    static void Describe(Type<HintTutorial>& type);

    void Animate(const TutorialParams& tutorialParams) override;
    void OnFinish() override;

private:
    void Init(const HintTutorialParams& hintParams);
    void ClearTweens() override {}

    Template<HintElement> hintTemplate;
    std::vector<Ref<HintElement>> hints;
};

}  // namespace game
