#pragma once

#include "game/shell/tutorial/tutorial_controller.h"

namespace game {

/// A tutorial with one hand.
class HandTutorial : public TutorialBase {
public:
    static void Describe(Type<HandTutorial>& type);

protected:
    void ClearTweens() override;

    Ref<SceneObject> HandImage;
    Vec3 _initialScale{1};
};

/// Ends at a press.
class TapTutorial : public HandTutorial {
public:
    void Animate(const TutorialParams& tutorialParams) override;
    void OnPointerDown(const PointerEvent&) override;
};

/// Ends at a drag. It must be given `DragTutorialParams`.
class DragTutorial : public HandTutorial {
public:
    static void Describe(Type<DragTutorial>& type);

    void Animate(const TutorialParams& tutorialParams) override;
    void OnDrag(const PointerEvent&) override { OnFinish(); }

private:
    std::vector<Ref<SceneObject>> horizontalPath;
    std::vector<Ref<SceneObject>> verticalPath;
};

/// Ends at a press.
class HoldTutorial : public HandTutorial {
public:
    static void Describe(Type<HoldTutorial>& type);

    void Animate(const TutorialParams& tutorialParams) override;
    void OnPointerDown(const PointerEvent&) override;

private:
    Ref<SceneObject> holdPoint;
};

/// Ends at a drag. Its motion is authored.
class SwirlTutorial : public HandTutorial {
public:
    void OnDrag(const PointerEvent&) override { OnFinish(); }
};

}  // namespace game
