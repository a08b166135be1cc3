#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

class MergeAreaController;

/// A hand that shows a useful move on the merge screen to a player who has not touched it for a while.
class IdleHintHand : public Component {
public:
    /// A drag between two screen points, or a tap when they are the same.
    struct Gesture {
        Vec2 start;
        Vec2 target;
    };

    static constexpr float IdleTime = 3;

    static void Describe(Type<IdleHintHand>& type);

    void Begin();
    void End();

    /// The best of: open a box, fit a piece, merge two, buy one. Empty when none can be done.
    std::optional<Gesture> GetTutorialHandStartAndEndPosition() const;

private:
    Routine IdleTutorialHandRoutine();
    Routine AnimateHand(Vec2 start, Vec2 target, float duration);
    Routine ScaleOverTime(float endScale, float duration);
    bool MayShow() const;
    void Hide();

    Ref<MergeAreaController> area;
    Ref<SceneObject> tutorialHintHandImage;

    RoutineHandle _tutorialCoroutine;
    RoutineHandle _handAnimation;
};

}  // namespace game
