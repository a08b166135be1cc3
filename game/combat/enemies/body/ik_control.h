#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// Holds a figure's hands and feet on goal objects, and turns its head to another. A limb without a goal is left as
/// it was.
class IKControl : public Component {
public:
    static void Describe(Type<IKControl>& type);

    void PassIKTransforms(Ref<SceneObject> leftHandTarget, Ref<SceneObject> rightHandTarget,
                          Ref<SceneObject> rightFootTarget, Ref<SceneObject> leftFootTarget);
    /// Switched off, it lets go of the hands and the gaze; the feet stay where they were held.
    void ToggleIK(bool isEnabled) { ikActive = isEnabled; }
    /// On its object or below it; empty while there is none.
    Ref<Animator> GetAnimator();

    bool ikActive = true;
    Ref<SceneObject> rightHandObj;
    Ref<SceneObject> leftHandObj;
    Ref<SceneObject> leftFootObj;
    Ref<SceneObject> rightFootObj;
    Ref<SceneObject> LookObj;
    float LookAtIkWeight = 1;

private:
    void OnEnable() override { GetAnimator(); }
    void SetGoals();

    Ref<Animator> _animator;
};

}  // namespace game
