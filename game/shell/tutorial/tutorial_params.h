#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

ENGINE_ENUM(TutorialType, None, Tap, Drag, Hold, Hint, Swirl);

enum class DragDirection { Horizontal, Vertical };

/// Which gesture to teach, and how.
struct TutorialParams {
    explicit TutorialParams(TutorialType kind, Action onComplete = {}, std::string caption = "", float speed = 1)
        : type(kind), OnComplete(std::move(onComplete)), text(std::move(caption)), animSpeedMultiplier(speed) {}
    virtual ~TutorialParams() = default;

    TutorialType type;
    Action OnComplete;  ///< Runs once the tutorial has been hidden.
    std::string text;   ///< When empty, the caption stays as it is.
    float animSpeedMultiplier;
};

struct DragTutorialParams : TutorialParams {
    DragTutorialParams(game::DragDirection direction, TutorialType kind, Action onComplete = {},
                       std::string caption = "", float speed = 1, bool reverse = false)
        : TutorialParams(kind, std::move(onComplete), std::move(caption), speed),
          DragDirection(direction),
          Reverse(reverse) {}

    game::DragDirection DragDirection;
    bool Reverse;
};

struct HintTutorialParams : TutorialParams {
    explicit HintTutorialParams(std::vector<Vec3> points, Action onComplete = {}, std::string caption = "",
                                float speed = 1)
        : TutorialParams(TutorialType::Hint, std::move(onComplete), std::move(caption), speed),
          hintScreenPoints(std::move(points)) {}

    std::vector<Vec3> hintScreenPoints;  ///< In canvas units from the middle of the screen.
};

}  // namespace game
