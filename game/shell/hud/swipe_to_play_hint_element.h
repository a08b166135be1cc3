#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Shows a new player how to start the first level.
class SwipeToPlayHintElement : public Component {
public:
    static void Describe(Type<SwipeToPlayHintElement>& type);

    void Initialize();
    void Open();
    void Close();
    void Dispose() {}

private:
    Ref<CanvasGroup> group;
};

}  // namespace game
